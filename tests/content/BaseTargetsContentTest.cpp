// What a base-defence mission protects: every nation's base holds friendly targets on its flat
// ground, out of the way of its patrols and roads, and the first mission of the base-defence campaign
// counts them all and fails only once they are gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "BaseContentSupport.h"
#include "career/BaseStructure.h"
#include "career/BaseStructures.h"
#include "career/Player.h"
#include "combat/damage/Hull.h"
#include "core/devtools/MissionTestHook.h"
#include "core/localization/Trl.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "forces/AIPilot.h"
#include "forces/army/ArmyManager.h"
#include "forces/vehicles/BaseVehicle.h"
#include "forces/vehicles/Factory.h"
#include "forces/vehicles/Track.h"
#include "missions/Mission.h"
#include "missions/MissionGenerator.h"
#include "world/roads/RoadPlaner.h"
#include "world/terrain/TerrainGen4.h"

using namespace eng;

namespace {

class BaseTargetsContent : public BaseContentTest {
protected:
    // How far p lies outside the building's collider box, on the flat.
    static float Gap(const BoxCollider& box, const Vector3& p) {
        const Vector3 l = box.transform()->InverseTransformPoint(p) - box.center;
        return std::hypot(std::max(std::fabs(l.x) - box.size.x / 2, 0.0f), std::max(std::fabs(l.z) - box.size.z / 2, 0.0f));
    }

    // The smallest gap between the building and a line through the points, every 2 m.
    static float GapToLine(const BoxCollider& box, const std::vector<Vector3>& pts, bool closed) {
        float best = 1e9f;
        const size_t legs = closed ? pts.size() : pts.size() - 1;
        for (size_t i = 0; i < legs; ++i) {
            const Vector3 a = pts[i], b = pts[(i + 1) % pts.size()];
            const int steps = static_cast<int>((b - a).magnitude() / 2) + 1;
            for (int k = 0; k <= steps; ++k) best = std::min(best, Gap(box, Vector3::Lerp(a, b, static_cast<float>(k) / steps)));
        }
        return best;
    }
};

TEST_F(BaseTargetsContent, EveryBaseHoldsFriendlyTargetsOnItsFlatGroundClearOfItsPatrolsAndRoads) {
    ForEachBase([](GameObject* base, const TerrainGen4& terrain) {
        std::vector<std::vector<Vector3>> loops, roads;
        for (const Track* t : base->GetComponentsInChildren<Track>(true)) {
            loops.emplace_back();
            for (const auto& p : t->point) loops.back().push_back(p->position());
        }
        for (const RoadPlaner* r : base->GetComponentsInChildren<RoadPlaner>(true)) {
            roads.emplace_back();
            for (const auto& p : r->point) roads.back().push_back(p->transform()->position());
        }
        ASSERT_FALSE(loops.empty());
        ASSERT_FALSE(roads.empty());

        const auto factories = base->GetComponentsInChildren<Factory>(true);
        EXPECT_GE(factories.size(), 3u) << "a handful of buildings to protect";
        for (const Factory* f : factories) {
            const std::string name = f->gameObject()->name();
            const Hull* hull = f->GetComponent<Hull>();
            ASSERT_NE(hull, nullptr) << name;
            EXPECT_EQ(hull->party, eParty::friend_) << name;
            EXPECT_EQ(hull->type, eHull::building) << name;
            EXPECT_EQ(f->gameObject()->layer(), Layers::Building) << name;
            const BoxCollider* box = f->GetComponent<BoxCollider>();
            ASSERT_NE(box, nullptr) << name << " can be hit";
            // Its whole footprint stands on the flat ground at the height it is placed.
            const float y = f->transform()->position().y;
            for (float u : {-0.5f, 0.0f, 0.5f})
                for (float v : {-0.5f, 0.0f, 0.5f}) {
                    const Vector3 p = f->transform()->TransformPoint(box->center + Vector3(u * box->size.x, 0, v * box->size.z));
                    EXPECT_EQ(terrain.Height(p.x, p.z), y) << name << " at (" << u << ", " << v << ")";
                }
            for (const auto& loop : loops) EXPECT_GT(GapToLine(*box, loop, true), 15.0f) << name << " stands on a patrol loop";
            for (const auto& road : roads) EXPECT_GT(GapToLine(*box, road, false), 25.0f) << name << " stands on a road";
            for (const BaseVehicle* v : base->GetComponentsInChildren<BaseVehicle>(true))
                EXPECT_GT(Gap(*box, v->transform()->position()), 5.0f) << name << " covers " << v->gameObject()->name();
        }
        // Parked vehicles that become targets come from the catalogue and stay off the patrols.
        int parkedTargets = 0;
        for (const BaseVehicle* v : base->GetComponentsInChildren<BaseVehicle>(true)) {
            if (!v->addFactory) continue;
            ++parkedTargets;
            EXPECT_FALSE(v->track) << v->gameObject()->name();
            EXPECT_NE(ArmyManager::Get(Player::nation, v->type, false), nullptr) << v->gameObject()->name();
        }
        EXPECT_GE(parkedTargets, 1);
    });
}

// Each kind of building stands more often than a new career of either mode owns it, within the
// registry's size, and no two buildings share ground.
TEST_F(BaseTargetsContent, EveryBaseHoldsMoreBuildingsOfEachKindThanANewCareerOwnsApart) {
    std::array<int32_t, 6> advanced{}, basic{};
    Player::FillInitialStructures(true, advanced);
    Player::FillInitialStructures(false, basic);
    ForEachBase([&](GameObject* base, const TerrainGen4&) {
        EXPECT_NE(base->GetComponent<BaseStructures>(), nullptr);
        std::array<int32_t, 6> objects{};
        std::vector<const BoxCollider*> boxes;
        for (const BaseStructure* s : base->GetComponentsInChildren<BaseStructure>(true)) {
            ++objects[static_cast<size_t>(s->type)];
            EXPECT_NE(s->GetComponent<Factory>(), nullptr) << s->gameObject()->name() << " is protected too";
        }
        for (const Factory* f : base->GetComponentsInChildren<Factory>(true))
            if (const BoxCollider* b = f->GetComponent<BoxCollider>()) boxes.push_back(b);
        for (eBuilding k : {eBuilding::hangar, eBuilding::workshop, eBuilding::barracks, eBuilding::fuelTank, eBuilding::aa}) {
            const size_t i = static_cast<size_t>(k);
            EXPECT_GT(objects[i], std::max(advanced[i], basic[i])) << "kind " << i;
            EXPECT_LE(objects[i], BArray::kMax) << "kind " << i;
        }
        for (const BoxCollider* a : boxes)
            for (const BoxCollider* b : boxes) {
                if (a == b) continue;
                for (float u : {-0.5f, 0.0f, 0.5f})
                    for (float v : {-0.5f, 0.0f, 0.5f}) {
                        const Vector3 p = b->transform()->TransformPoint(b->center + Vector3(u * b->size.x, 0, v * b->size.z));
                        EXPECT_GT(Gap(*a, p), 0.0f) << b->gameObject()->name() << " stands in " << a->gameObject()->name();
                    }
            }
    });
}

TEST_F(BaseTargetsContent, TheFirstBaseDefenceMissionCountsTheWholeBaseAndFailsOnlyWhenItIsGone) {
    AIPilot::groundLayerMask = LayerMask::GetMask({"Ground"});
    Trl::SetLanguage("EN");
    MissionTestHook::Choice c;
    c.requested = true;
    c.campaign = 1;
    c.mission = 0;
    c.seeded = true;
    c.seed = 1;
    ASSERT_TRUE(MissionTestHook::Prepare(c));
    ASSERT_TRUE(MissionGenerator::IsOurBaseMission());
    ASSERT_FALSE(MissionGenerator::tasks.empty());
    Task& base = MissionGenerator::tasks[0];
    ASSERT_EQ(base.type, eTask::protectFriend);
    ASSERT_TRUE(base.factory);
    ASSERT_TRUE(MissionGenerator::locationPrefab);

    // A young career: the mission keeps only the buildings it owns of each kind, and the others.
    Player::FillInitialStructures(true, Player::structures);
    Mission::on = true;
    GameObject* location = MissionGenerator::locationPrefab->Instantiate(Vector3::zero, Quaternion::identity);
    ASSERT_NE(location, nullptr);
    size_t buildings = 0;
    std::array<int32_t, 6> objects{};
    for (Factory* f : location->GetComponentsInChildren<Factory>(true)) {
        if (const BaseStructure* s = f->GetComponent<BaseStructure>()) ++objects[static_cast<size_t>(s->type)];
        else ++buildings;
    }
    for (size_t k = 0; k < objects.size(); ++k) buildings += static_cast<size_t>(std::min(objects[k], Player::structures[k]));
    RunFrames(12);  // the placeholders spawn after 4 frames, every factory counts itself 3 frames after its start
    std::vector<Hull*> targets;
    size_t standing = 0;
    for (Factory* f : GameObject::FindObjectsOfType<Factory>()) {
        if (Hull* h = f->GetComponent<Hull>()) {
            targets.push_back(h);
            standing += h->type == eHull::building;
        }
    }
    EXPECT_EQ(standing, buildings) << "the buildings the career owns and those of no kind";
    ASSERT_GT(targets.size(), buildings) << "the parked trucks count too";
    const std::string n = std::to_string(targets.size());
    EXPECT_EQ(base.GetText(), "Protect our base " + n + "/" + n);
    bool completedNow = false;
    EXPECT_EQ(base.GetResult(true, completedNow), eTaskResult::none);
    // The base's targets are the mission's objectives, on the player's side.
    for (Hull* h : targets) {
        EXPECT_EQ(h->party, eParty::friend_) << h->gameObject()->name();
        EXPECT_TRUE(h->isObjective) << h->gameObject()->name();
    }

    // All but one destroyed: the task holds; the last one too: it fails.
    for (size_t i = 0; i + 1 < targets.size(); ++i) targets[i]->Bum(nullptr);
    RunFrames(240);
    EXPECT_EQ(base.GetText(), "Protect our base 1/" + n);
    EXPECT_EQ(base.GetResult(true, completedNow), eTaskResult::none);
    targets.back()->Bum(nullptr);
    RunFrames(240);
    EXPECT_EQ(base.GetResult(true, completedNow), eTaskResult::failed);
    EXPECT_EQ(base.GetReason(), Trl::Get("tFailReason"));
}

}  // namespace
