// Artillery: salvo intervals that include the initial delay, overlapping salvoes, shots along the launch
// points, and the muzzle effects.
#include <vector>

#include "GroundTestSupport.h"
#include "engine/base/Time.h"
#include "forces/ground/Artillery.h"

using namespace eng;

namespace {
class ArtilleryTest : public GroundTest {
protected:
    /// A piece of `party` with `points` launch points 1 m apart, all facing +z tilted 30 degrees up.
    static Artillery* Piece(int points, nlohmann::json fields, eParty party = eParty::enemy) {
        nlohmann::json children = nlohmann::json::array();
        nlohmann::json refs = nlohmann::json::array();
        for (int i = 0; i < points; ++i) {
            const std::string n = "P" + std::to_string(i);
            children.push_back({{"name", n}, {"position", {i, 2, 0}}, {"rotation", {-30, 0, 0}}});
            refs.push_back(n);
        }
        fields["type"] = "Artillery";
        fields["shootPos"] = refs;
        nlohmann::json node = {
            {"name", "artillery"},
            {"components", {{{"type", "Hull"}, {"party", static_cast<int>(party)}, {"hullType", 0}}, fields}},
            {"children", children}};
        return TemplateLoader::Build(node, nullptr, "test")->GetComponent<Artillery>();
    }
    static std::vector<Missile*> Flying(eMissileModel m) {
        std::vector<Missile*> out;
        if (MissileManager* pool = MissileManager::instance)
            for (const auto& h : pool->data)
                if (h && !h->Hidden() && h->model == m) out.push_back(h.get());
        return out;
    }
};
}  // namespace

TEST_F(ArtilleryTest, SalvoesStartEveryInitialDelayPlusTheRandomPart) {
    Artillery* a = Piece(1, {{"initialShootDelay", 10}, {"shootDelayMin", 2}, {"shootDelayMax", 4}});
    std::vector<float> starts;
    const float t0 = Time::time();
    int seen = 0;
    while (Time::time() - t0 < 80) {
        Frame();
        if (a->salvoes != seen) {
            seen = a->salvoes;
            starts.push_back(Time::time());
        }
    }
    ASSERT_GE(starts.size(), 5u);
    EXPECT_GE(starts[0] - t0, 12 - 0.05f);
    EXPECT_LE(starts[0] - t0, 14 + 0.05f);
    for (size_t i = 1; i < starts.size(); ++i) {
        EXPECT_GE(starts[i] - starts[i - 1], 12 - 0.02f) << i;
        EXPECT_LE(starts[i] - starts[i - 1], 14 + 0.02f) << i;
    }
}

TEST_F(ArtilleryTest, SalvoesOverlapWhenTheyLastLongerThanTheInterval) {
    // Four points with 1 s pauses make a salvo of about 4 s; a new one starts every 1.5 s.
    Artillery* a = Piece(4, {{"initialShootDelay", 1.5f}, {"delayBetweenShotsMin", 1}, {"delayBetweenShotsMax", 1},
                             {"missileModel", 7}, {"shootFX", 13}});
    const float t0 = Time::time();
    while (a->salvoes < 3) Frame();
    // The third salvo's first shot left while the first salvo was still firing.
    EXPECT_LT(Time::time() - t0, 4.6f);
    int shotsSeen = 0;
    std::vector<float> shotTimes;
    while (Time::time() - t0 < 6.1f) {
        Frame();
        const int n = static_cast<int>(Flying(eMissileModel::artillery_shell).size());
        if (n > shotsSeen) shotTimes.push_back(Time::time() - t0);
        shotsSeen = std::max(shotsSeen, n);
    }
    // Salvoes at 1.5, 3, 4.5, 6 s, each firing at +0, +1, +2, +3 s: more than one salvo's worth is out.
    EXPECT_GT(shotsSeen, 4);
    EXPECT_GT(ShownEffects(eFX::artilleryShoot), 0);
}

TEST_F(ArtilleryTest, WithoutVarianceShellsLeaveAlongTheirLaunchPointsOnTheirPiecesSide) {
    Artillery* a = Piece(2, {{"initialShootDelay", 0.5f}, {"missileModel", 7}});
    while (a->salvoes < 1) Frame();
    const std::vector<Missile*> shells = Flying(eMissileModel::artillery_shell);
    ASSERT_FALSE(shells.empty());
    const Vector3 along = Quaternion::Euler(-30, 0, 0) * Vector3::forward;
    for (Missile* m : shells) {
        EXPECT_GT(Vector3::Dot(m->transform()->forward(), along), 0.9999f);
        EXPECT_EQ(m->party, eParty::enemy);
    }
}

TEST_F(ArtilleryTest, EmptyPiecesFireNothing) {
    Artillery* a = Piece(0, {{"initialShootDelay", 0.2f}, {"missileModel", 7}, {"shootFX", 13}});
    Artillery* b = Piece(2, {{"initialShootDelay", 0.2f}});
    Frame(60);
    EXPECT_GT(a->salvoes, 1);
    EXPECT_GT(b->salvoes, 1);
    EXPECT_TRUE(Flying(eMissileModel::artillery_shell).empty());
    EXPECT_EQ(ShownEffects(eFX::artilleryShoot), 0);
}
