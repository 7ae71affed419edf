// The bases' own vehicles: every nation's base holds placeholders that its catalogue can fill, on
// patrol loops that keep to the base's flat ground, and in the base a spawned truck drives its loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "BaseContentSupport.h"
#include "career/Player.h"
#include "combat/damage/Hull.h"
#include "engine/io/Resources.h"
#include "engine/physics/Layers.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "forces/AIPilot.h"
#include "forces/army/ArmyManager.h"
#include "forces/vehicles/BaseVehicle.h"
#include "forces/vehicles/Track.h"
#include "forces/vehicles/TrackVehicle.h"
#include "missions/Mission.h"
#include "world/terrain/TerrainGen4.h"

using namespace eng;

namespace {

class BasePatrolsContent : public BaseContentTest {
protected:
    static float FlatDistance(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

    // Flat distance from p to the closed loop of the track's points.
    static float DistanceToLoop(const Track& t, const Vector3& p) {
        float best = 1e9f;
        for (size_t i = 0; i < t.point.size(); ++i) {
            const Vector3 a = t.point[i]->position(), b = t.point[(i + 1) % t.point.size()]->position();
            const Vector3 ab(b.x - a.x, 0, b.z - a.z), ap(p.x - a.x, 0, p.z - a.z);
            const float s = std::clamp(Vector3::Dot(ap, ab) / Vector3::Dot(ab, ab), 0.0f, 1.0f);
            best = std::min(best, (ap - ab * s).magnitude());
        }
        return best;
    }
};

TEST_F(BasePatrolsContent, EveryBaseHasFilledPlaceholdersOnLoopsOverItsFlatGround) {
    ForEachBase([](GameObject* base, const TerrainGen4& terrain) {
        EXPECT_TRUE(terrain.isBase);
        const auto placeholders = base->GetComponentsInChildren<BaseVehicle>(true);
        int patrolling = 0;
        for (const BaseVehicle* v : placeholders) {
            const std::string name = v->gameObject()->name();
            EXPECT_NE(v->GetComponent<Renderer>(), nullptr) << name;
            EXPECT_NE(ArmyManager::Get(Player::nation, v->type, false), nullptr)
                << name << ": the catalogue has no eqType " << static_cast<int>(v->type);
            const Vector3 at = v->transform()->position();
            EXPECT_EQ(terrain.Height(at.x, at.z), at.y) << name << " stands on the ground";
            const Track* t = v->track.get();
            if (!t) continue;
            ++patrolling;
            ASSERT_GE(t->point.size(), 3u) << name;
            for (const auto& p : t->point) ASSERT_TRUE(p.get()) << name << ": a point of its loop is missing";
            // It starts on a point of its loop, facing the next one.
            const Transform* start = t->FindNearestNode(v->transform());
            ASSERT_NE(start, nullptr) << name;
            EXPECT_LT(FlatDistance(start->position(), at), 1.0f) << name;
            Vector3 ahead = t->GetNextNode(start)->position() - at;
            ahead.y = 0;
            EXPECT_GT(Vector3::Dot(ahead.normalized(), v->transform()->forward()), 0.99f) << name;
            // A vehicle keeps the height it starts at, so the whole loop lies on ground of that height.
            for (size_t i = 0; i < t->point.size(); ++i) {
                const Vector3 a = t->point[i]->position(), b = t->point[(i + 1) % t->point.size()]->position();
                const int steps = static_cast<int>(FlatDistance(a, b) / 10) + 1;
                for (int k = 0; k < steps; ++k) {
                    const Vector3 p = Vector3::Lerp(a, b, static_cast<float>(k) / steps);
                    ASSERT_EQ(terrain.Height(p.x, p.z), at.y) << name << ": leg " << i << " leaves the flat ground";
                }
            }
        }
        EXPECT_GE(patrolling, 2);
        EXPECT_GT(static_cast<int>(placeholders.size()), patrolling) << "and one parked";
    });
}

TEST_F(BasePatrolsContent, InTheBaseATruckDrivesRoundItsLoopOnTheGround) {
    AIPilot::groundLayerMask = LayerMask::GetMask({"Ground"});
    GameObject* base = Base(0);
    ASSERT_NE(base, nullptr);
    BaseVehicle* placeholder = nullptr;
    for (BaseVehicle* v : base->GetComponentsInChildren<BaseVehicle>(true))
        if (v->type == eqType::truck && v->track) placeholder = v;
    ASSERT_NE(placeholder, nullptr);
    const Track* loop = placeholder->track.get();
    RunFrames(8);
    // Outside a mission the truck stays with its placeholder, whose box is hidden.
    Hull* truck = placeholder->gameObject()->GetComponentInChildren<Hull>();
    ASSERT_NE(truck, nullptr);
    EXPECT_FALSE(placeholder->GetComponent<Renderer>()->enabled());
    const TrackVehicle* drive = truck->GetComponent<TrackVehicle>();
    ASSERT_NE(drive, nullptr);
    EXPECT_EQ(drive->track.get(), loop);
    // 90 s at 10 m/s: past three points of the loop, in order, never far from it, on the ground.
    const Vector3 start = truck->transform()->position();
    EXPECT_NEAR(start.y, 20, 0.5f) << "set on the terrain";
    const Transform* node = drive->node.get();
    ASSERT_NE(node, nullptr);
    int passed = 0;
    float offLoop = 0, offGround = 0;
    for (int f = 0; f < 90 * 60; ++f) {
        RunFrames(1);
        if (drive->node.get() != node) {
            EXPECT_EQ(drive->node.get(), loop->GetNextNode(node));
            node = drive->node.get();
            ++passed;
        }
        const Vector3 p = truck->transform()->position();
        offLoop = std::max(offLoop, DistanceToLoop(*loop, p));
        offGround = std::max(offGround, std::fabs(p.y - start.y));
    }
    EXPECT_GE(passed, 3);
    EXPECT_LT(offLoop, 12.0f);
    EXPECT_LT(offGround, 0.5f);
    EXPECT_GT(FlatDistance(truck->transform()->position(), start), 100.0f);
}

}  // namespace
