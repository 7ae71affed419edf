// The sight: the bomb impact prediction, the glide line, where Setup puts each sight with which
// graphic, and the bomb sight drawn 30 in front of the camera towards the impact point.
#include <cmath>

#include "HudTestSupport.h"
#include "combat/guns/AmmoLoadout.h"
#include "combat/guns/BombBay.h"
#include "career/Player.h"

using namespace eng;

namespace {

// Compares the sight with positions worked out by hand: first the two pure calculations, then the
// sight that Setup places on a flown aircraft. Setup chooses one of three graphics by sight type
// and by the bombs in the bay. The gun sight hangs on the roll node and moves with it, while the
// bomb sights are placed relative to the camera by UpdatePosition. The sight is reached through
// static members, so a test reads the same object that flying the aircraft has set up.
class CrosshairTest : public HudTest {
protected:
    void TearDown() override {
        Player::finishedMissions = 0;
        HudTest::TearDown();
    }
    /// Arms `a` with a bay of `model` bombs.
    static void Arm(Airplane* a, eMissileModel model) {
        // Set before the bay loads its ammunition. The count is static, which is why TearDown
        // returns it to 0.
        Player::finishedMissions = 2;
        auto* ammo = a->gameObject()->AddComponent<AmmoLoadout>();
        Loadout e;
        e.bombModel = model;
        e.bombs = 4;
        ammo->loadout = {e};
        BombBay* bay = a->gameObject()->AddComponent<BombBay>();
        bay->LoadAmmo(0);
        a->bombBay = Handle<BombBay>(bay);
    }
    // Gives the index of the graphic only if exactly one is active, and -2 for none or several.
    // One comparison thus also proves that the others are off.
    static int Shown() {
        int shown = -1, count = 0;
        const auto& g = Crosshair::instance->crosshairs;
        for (size_t i = 0; i < g.size(); ++i)
            if (g[i] && g[i]->activeSelf()) shown = static_cast<int>(i), ++count;
        return count == 1 ? shown : -2;
    }
};

TEST_F(CrosshairTest, TheThrowDistanceFollowsHeightAndSpeed) {
    struct Case {
        // L is speed times the square root of h / 50, less 1.1 times h. For 200 and 100 that is 2
        // * 100 - 220 = -20: a negative throw lies behind the aircraft. Zero height gives zero.
        float h, s, L;
    } cases[] = {{200, 100, -20}, {0, 150, 0}, {2000, 100, std::sqrt(40.0f) * 100 - 2200}, {50, 200, 200 - 55}};
    for (const Case& c : cases) EXPECT_NEAR(Crosshair::ThrowDistance(c.h, c.s, 1.1f), c.L, 1e-3f) << c.h << ", " << c.s;
}

TEST_F(CrosshairTest, TheGlideLineDipsByTheGlideAngleAlongTheFlatHeading) {
    Airplane* a = MakePlane({0, 1000, 0});
    a->transform()->SetRotation(Quaternion::Euler(-30, 90, 0));
    // The dip comes from the glide angle alone: sin 20 = 0.342, whatever the aircraft's own pitch
    // of 30 degrees. The flat part keeps the length it has in the forward vector, 0.866, so x is
    // 0.9397 * 0.866 = 0.814 and the result is shorter than 1.
    const Vector3 d = Crosshair::GetGlideBombDir(a, -20);
    const Vector3 f = a->transform()->forward();
    EXPECT_NEAR(d.x, 0.9397f * f.x, 1e-3f);
    EXPECT_NEAR(d.y, -0.342f, 1e-3f);
    EXPECT_NEAR(d.z, 0.9397f * f.z, 1e-3f);
}

TEST_F(CrosshairTest, SetupPlacesEachSightWithItsGraphicOnTheRollNode) {
    MakeCamera();
    Airplane* a = Flown();
    ASSERT_TRUE(Crosshair::instance) << "made from the built-in resource";
    // The index tells the graphic: 0 is the plain bomb sight, 1 serves both the gun and the back
    // cannons, 2 is for gliding bombs.
    ASSERT_EQ(Crosshair::instance->crosshairs.size(), 3u);
    const Vector3 p = a->transform()->position();
    Transform* s = Crosshair::t.get();
    EXPECT_NEAR(Vector3::Distance(s->position(), p + Vector3(0, 0, 200)), 0, 1e-3f);
    EXPECT_EQ(s->parent(), a->GetRollNode());
    EXPECT_EQ(Shown(), 1);
    EXPECT_FALSE(Crosshair::IsBomb() || Crosshair::IsBack());

    // The sight lies on the roll axis, so a roll of 40 degrees turns it but must leave it 200
    // ahead of the nose.
    a->GetRollNode()->SetLocalEulerAngles({0, 0, 40});
    RunFrames(1);
    const Vector3 ahead = a->transform()->position() + a->transform()->forward() * 200;
    EXPECT_NEAR(Vector3::Distance(s->position(), ahead), 0, 1e-2f) << "rides on the roll node";

    Crosshair::Setup(a, eCrosshairType::back);
    EXPECT_EQ(Shown(), 1);
    EXPECT_TRUE(Crosshair::IsBack());

    Crosshair::Setup(a, eCrosshairType::bomb);
    EXPECT_EQ(Shown(), 0) << "no bay: the plain bomb sight";
    EXPECT_FALSE(Crosshair::IsGlidingBomb());
    Crosshair::Hide();
    EXPECT_EQ(Shown(), -2) << "all off";
}

TEST_F(CrosshairTest, GlidingBombsGetTheirOwnSightAlongTheGlideLine) {
    PlaneCamera* cam = MakeCamera();
    Airplane* a = Flown();
    Arm(a, eMissileModel::bomb_gliding_AGM154_JSOW);
    Crosshair::Setup(a, eCrosshairType::bomb);
    ASSERT_TRUE(Crosshair::IsGlidingBomb());
    EXPECT_EQ(Shown(), 2);
    Crosshair* c = Crosshair::instance.get();
    c->UpdatePosition();
    Transform* C = cam->transform();
    const Vector3 d = Crosshair::GetGlideBombDir(a, c->glideBombAngle);
    // The sight stands 30 from the camera along the glide direction, then moves along the camera's
    // up axis by its own offset.
    const Vector3 want = C->position() + d * 30 + C->up() * c->glidingCrosshairY;
    EXPECT_NEAR(Vector3::Distance(Crosshair::t->position(), want), 0, 1e-3f);

    // Only the model in the bay changes. The graphic is chosen in Setup, so it is called again
    // before the check.
    a->bombBay->bombModel = eMissileModel::bomb_gravity_GBU_12_Paveway;
    Crosshair::Setup(a, eCrosshairType::bomb);
    EXPECT_FALSE(Crosshair::IsGlidingBomb());
    EXPECT_EQ(Shown(), 0);
}

TEST_F(CrosshairTest, TheBombSightLiesThirtyAheadOfTheCameraTowardsTheImpactPoint) {
    PlaneCamera* cam = MakeCamera();
    Ground(0);
    Airplane* a = Flown({0, 200, 0});
    Crosshair::Setup(a, eCrosshairType::bomb);
    Crosshair* c = Crosshair::instance.get();
    RunFrames(1);
    Transform* C = cam->transform();
    const float h = a->GetH();
    ASSERT_NEAR(h, 200, 0.5f);
    const Vector3 p = a->transform()->position();
    // The point lies on the ground below the aircraft, moved by the throw along +z, its heading.
    // At height 200, speed 100 and a factor of 1.1 the throw would be -20, a point slightly
    // behind.
    const Vector3 impact(p.x, p.y - h, p.z + Crosshair::ThrowDistance(h, a->GetSpeed(), c->hMul));
    // Called by hand after the values above were read, with no frame in between, so sight and
    // expectation use the same camera and aircraft positions.
    c->UpdatePosition();
    const Vector3 want = C->position() + (impact - C->position()).normalized() * 30 + C->up() * -1.2f;
    EXPECT_NEAR(Vector3::Distance(Crosshair::t->position(), want), 0, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(Crosshair::t->rotation(), C->rotation()), 0, 0.05f);
}

}  // namespace
