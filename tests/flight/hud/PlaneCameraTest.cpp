// The flight camera: the shake rule and its decaying sequence, the follow speed bounds in a bank, the
// too-close guard, the narrowing view, the bomb and back-cannons views, and the phases of the
// gliding-bomb view with the flown aircraft spared meanwhile.
#include <cmath>

#include "HudTestSupport.h"
#include "combat/damage/Hull.h"
#include "combat/projectiles/Missile.h"
#include "ui/actions/MUI_click_CallFunction.h"

using namespace eng;

namespace {

// Two ways of driving the camera appear here. A direct call to LateUpdate gives a single camera
// step with the aircraft where the test put it, while RunFrames moves the whole scene on at sixty
// frames a second. MakeCamera comes before Flown, because Flown hands its aircraft to the camera
// through the static SetTarget.
class PlaneCameraTest : public HudTest {
protected:
    /// A button whose click calls the camera's missile-view switch, as the HUD's buttons do.
    static GameObject* SwitchButton(PlaneCamera* cam, bool active) {
        GameObject* b = GameObject::Create("MissileViewSwitch");
        auto* call = b->AddComponent<MUI_click_CallFunction>();
        call->objectToCall = Handle<GameObject>(cam->gameObject());
        // The method is named by a string, so the compiler does not check this line against the
        // camera's methods.
        call->functionToCall = "MissileViewOnOff";
        b->SetActive(active);
        return b;
    }
};

TEST_F(PlaneCameraTest, AShakeTakesOverOnlyWhenTwoLevelsAboveTheCurrentOne) {
    MakeCamera();
    // The new level must be at least the current one plus two. From 1, level 3 is just enough;
    // from 2, level 3 is one short and the 2 stays, while 4 takes over. A running 8 is not cut
    // down by a 4.
    struct Case {
        int before, level, after;
    } cases[] = {{0, 3, 3}, {3, 3, 3}, {2, 3, 2}, {2, 4, 4}, {3, 8, 8}, {1, 3, 3}, {8, 4, 8}};
    for (const Case& c : cases) {
        PlaneCamera::shake = c.before;
        PlaneCamera::Shake(c.level);
        EXPECT_EQ(PlaneCamera::shake, c.after) << c.before << " then " << c.level;
    }
    PlaneCamera::shake = 0;
    PlaneCamera::Shake(3);
    // A repeat of the same level neither adds to the first nor restarts it: 3 is below 3 + 2.
    PlaneCamera::Shake(3);
    EXPECT_EQ(PlaneCamera::shake, 3) << "two gun shakes in one frame";
}

TEST_F(PlaneCameraTest, AHitShakeNodsThePitchThroughTheTableAndDies) {
    PlaneCamera* cam = MakeCamera();
    PlaneCamera::shake = 0;
    PlaneCamera::Shake(8);
    // Level 8 plays eight entries, one per MakeShake call, and the level is 0 after the last. The
    // nod is the factor times 0.08 degrees at a fov of 65, so the first is 0.64 and the second
    // -0.56; a narrower view scales it down in proportion.
    const int factors[] = {8, -7, 6, -5, 3, -2, 1, -1};
    for (int f : factors) {
        // Starting each step from no rotation makes the reading this step's nod alone, not a sum
        // with the earlier ones.
        cam->transform()->SetRotation(Quaternion::identity);
        cam->MakeShake();
        // ClampAngle gives a signed angle, so that a pitch read as 359.44 compares as -0.56.
        const float pitch = PlaneCamera::ClampAngle(cam->transform()->eulerAngles().x);
        EXPECT_NEAR(pitch, cam->fov * f * 0.08f / 65, 1e-3f) << "factor " << f;
    }
    EXPECT_EQ(PlaneCamera::shake, 0);
    cam->transform()->SetRotation(Quaternion::identity);
    cam->MakeShake();
    EXPECT_NEAR(Quaternion::Angle(cam->transform()->rotation(), Quaternion::identity), 0, 1e-4f) << "still once done";
    // The level also picks the place in the table, so it is capped at 13. The shake before it has
    // run out, so nothing else holds this one back.
    PlaneCamera::Shake(40);
    EXPECT_EQ(PlaneCamera::shake, 13) << "no level past the table";
}

TEST_F(PlaneCameraTest, ANewTargetPutsTheCameraBehindAndAboveLookingFarAhead) {
    PlaneCamera* cam = MakeCamera();
    Airplane* a = Flown({100, 1000, -50});
    Transform* c = cam->transform();
    const Vector3 p = a->transform()->position();
    // The 12 behind is the aircraft's zoom as Flown sets it. The 10 above does not depend on it:
    // with a zoom of 20 the offset becomes (0, 10, -20).
    EXPECT_NEAR(Vector3::Distance(c->position(), p + Vector3(0, 10, -12)), 0, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(c->rotation(), Looking(c, p + Vector3(0, 0, 250))), 0, 0.05f);
    ASSERT_TRUE(cam->pivotC);
    EXPECT_EQ(cam->pivotC->parent(), a->GetRollNode()) << "the pivot rolls with the aircraft";
    EXPECT_NEAR(Vector3::Distance(cam->pivotC->position(), p + Vector3(0, 3, 50)), 0, 1e-3f);
    // The camera is given the roll node as its target, so that is the transform IsPlayer
    // recognises, not the aircraft's own.
    EXPECT_TRUE(PlaneCamera::IsPlayer(a->GetRollNode()));
    EXPECT_FALSE(PlaneCamera::IsPlayer(a->transform()));
}

TEST_F(PlaneCameraTest, InABankTheFollowSpeedStaysWithinTheRollBounds) {
    PlaneCamera* cam = MakeCamera();
    Airplane* a = Flown();
    a->GetRollNode()->SetLocalEulerAngles({0, 0, 90});
    // With r = 90 / 320 = 0.28125, the lower bound is 1 - r = 0.71875 and the upper one is 1.05 -
    // r / 2 = 0.909375. Both fall as the bank grows.
    const float r = 90.0f / 320;
    // One start below the range, one above it and one already inside.
    for (float start : {0.2f, 1.5f, 0.8f}) {
        cam->speedMul = start;
        cam->LateUpdate();
        EXPECT_GE(cam->speedMul, 1 - r - 1e-5f) << start;
        EXPECT_LE(cam->speedMul, 1.05f - 0.5f * r + 1e-5f) << start;
    }
    // Starts this far outside end exactly on the bound, which pins both formulas and not just the
    // range.
    cam->speedMul = 0.2f;
    cam->LateUpdate();
    EXPECT_FLOAT_EQ(cam->speedMul, 0.71875f);
    cam->speedMul = 1.5f;
    cam->LateUpdate();
    EXPECT_FLOAT_EQ(cam->speedMul, 0.909375f);
    a->GetRollNode()->SetLocalEulerAngles({0, 0, 270});
    cam->speedMul = 0.2f;
    cam->LateUpdate();
    EXPECT_FLOAT_EQ(cam->speedMul, 0.71875f) << "270 degrees is a 90 degree bank the other way";
}

TEST_F(PlaneCameraTest, ACameraTooCloseBehindTheAircraftIsPushedOutToTheGuardDistance) {
    PlaneCamera* cam = MakeCamera();
    Airplane* a = Flown();
    const Vector3 p = a->transform()->position();
    Transform* c = cam->transform();
    // This is about 3.2 from the aircraft, inside the guard distance of 0.6 * 12 = 7.2. The
    // position is set before LookAt because the direction is worked out from it.
    c->SetPosition(p + Vector3(0, 1, -3));
    c->LookAt(p + Vector3(0, 0, 100));
    cam->LateUpdate();
    EXPECT_NEAR(Vector3::Distance(c->position(), p), 0.6f * a->zoom, 1e-3f);
}

TEST_F(PlaneCameraTest, ANarrowedViewEasesBackTo65UnlessRepeated) {
    PlaneCamera* cam = MakeCamera();
    Flown();
    PlaneCamera::SetFOVMin(20);
    RunFrames(1);
    // Both eases cover 2 / 60 of the gap in one frame. The wanted fov goes from 20 to 21.5, then
    // the shown one goes from the lens's 65 towards that, to 63.55. The view thus narrows
    // gradually even though SetFOVMin acts on the wanted value at once.
    const float k = 2.0f / 60;
    const float fov = 20 + 45 * k;
    EXPECT_NEAR(cam->fov, fov, 1e-3f);
    EXPECT_NEAR(PlaneCamera::currentFOV, 65 + (fov - 65) * k, 1e-3f);
    EXPECT_LT(PlaneCamera::currentFOV, 65);
    // Eight seconds without another SetFOVMin let both values settle at 65 again.
    RunFrames(480);
    EXPECT_NEAR(PlaneCamera::currentFOV, 65, 0.05f);
    PlaneCamera::SetFOVMin(80);
    EXPECT_NEAR(cam->fov, 65, 0.05f) << "SetFOVMin never widens";
}

TEST_F(PlaneCameraTest, BombViewSitsBehindAndLooksTwoAboveTheSightWithTheStickCentred) {
    PlaneCamera* cam = MakeCamera();
    Airplane* a = Flown();
    // The steering's bomb flag and the bomb crosshair are both set before the camera step, as the
    // expected view depends on the mode and on where the sight is.
    steering->bomb = true;
    Crosshair::Setup(a, eCrosshairType::bomb);
    cam->LateUpdate();
    Transform* c = cam->transform();
    const Vector3 p = a->transform()->position();
    EXPECT_NEAR(Vector3::Distance(c->position(), p - Vector3(0, 0, 15)), 0, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(c->rotation(), Looking(c, Crosshair::t->position() + Vector3(0, 2, 0))), 0, 0.05f);
    // The sight shrinks with a narrowed view and is held at 10 from a fov of 65 upwards; at 32.5
    // it would be 5.
    EXPECT_NEAR(Crosshair::t->localScale().x, 10 * std::min(PlaneCamera::currentFOV / 65, 1.0f), 1e-4f);
    // With the stick off centre the lift of two above the sight is gone. UpdateAfterCrosshair aims
    // the camera anew by itself, without a further LateUpdate.
    PlaneSteering::bombViewY = 0.4f;
    cam->UpdateAfterCrosshair();
    EXPECT_NEAR(Quaternion::Angle(c->rotation(), Looking(c, Crosshair::t->position())), 0, 0.05f);
}

TEST_F(PlaneCameraTest, BackCannonsViewFollowsTheRearGunStickSideways) {
    PlaneCamera* cam = MakeCamera();
    Airplane* a = Flown();
    steering->backCannonsMode = true;
    steering->backCannonJoystick = {1, 0};
    Crosshair::Setup(a, eCrosshairType::back);
    cam->LateUpdate();
    const Vector3 p = a->transform()->position();
    const float z = a->zoom;
    // Full stick to the right puts the camera to the left: with a zoom of 12 it stands 12 left, 4
    // above and 12 ahead of the aircraft.
    EXPECT_NEAR(Vector3::Distance(cam->transform()->position(), p + Vector3(-z, z / 3, z)), 0, 1e-3f);
}

TEST_F(PlaneCameraTest, AGlidingBombIsFollowedThenCircledThenTheViewReturnsToTheAircraft) {
    PlaneCamera* cam = MakeCamera();
    Airplane* a = Flown();
    steering->missileViewButtons = {Handle<GameObject>(SwitchButton(cam, false)),
                                    Handle<GameObject>(SwitchButton(cam, false))};
    GameObject* off = SwitchButton(cam, true);
    steering->missileViewOffButton = Handle<GameObject>(off);

    GameObject* bombGo = GameObject::Create("bomb");
    bombGo->transform()->SetPosition({0, 900, 100});
    Missile* bomb = bombGo->AddComponent<Missile>();
    bomb->SetEnabled(false);  // held still, not flying
    PlaneCamera::SetMissile(bomb);
    // 27 frames are 0.45 s and the six after them make 0.55 s, so the two checks lie on either
    // side of the half second.
    RunFrames(27);
    EXPECT_FALSE(PlaneCamera::IsMissileView()) << "not before half a second";
    RunFrames(6);
    ASSERT_TRUE(PlaneCamera::IsMissileView());
    // One more frame lets the camera take its place, 5 above and 10 behind the bomb.
    RunFrames(1);
    Transform* c = cam->transform();
    EXPECT_NEAR(Vector3::Distance(c->position(), Vector3(0, 905, 90)), 0, 1e-3f);

    Hull* h = a->GetHull();
    const float hp = h->HP;
    a->gameObject()->SendMessage("Hit", 500);
    EXPECT_EQ(h->HP, hp) << "the flown aircraft takes no damage while the camera follows the bomb";

    // Deactivating the bomb is enough for the camera to give it up; the view itself goes on around
    // the bomb's last position.
    bombGo->SetActive(false);
    RunFrames(1);
    EXPECT_FALSE(cam->missile);
    EXPECT_TRUE(PlaneCamera::IsMissileView()) << "the after-phase";
    const Vector3 last(0, 900, 100);
    RunFrames(300);
    // Five seconds in: turned 50 degrees about the impact, closing on 60 behind and 35 above it.
    const Quaternion turned = Quaternion::AngleAxis(50, Vector3::up);
    // Fifty degrees in five seconds is a turn of ten degrees a second. The goal comes to about
    // (-46, 935, 61), and the camera is still closing on it, hence the tolerance of 15, while its
    // aim at the impact is already exact.
    const Vector3 goal = last - (turned * Vector3::forward) * 60 + Vector3(0, 35, 0);
    EXPECT_LT(Vector3::Distance(c->position(), goal), 15);
    EXPECT_NEAR(Quaternion::Angle(c->rotation(), Looking(c, last)), 0, 0.05f);
    // With the frames before, this makes about 10.35 s since the bomb went, just past the end of
    // the after-phase.
    RunFrames(320);
    EXPECT_FALSE(PlaneCamera::IsMissileView()) << "ten seconds after the bomb went";
    const Vector3 p = a->transform()->position();
    EXPECT_LT(Vector3::Distance(c->position(), p + Vector3(0, 10, -12)), 40) << "back behind the aircraft";
}

TEST_F(PlaneCameraTest, SwitchingAircraftInMissileViewLeavesItAtOnce) {
    PlaneCamera* cam = MakeCamera();
    Flown();
    GameObject* bombGo = GameObject::Create("bomb");
    // Setting the bomb directly skips the half-second wait of SetMissile. It must be there before
    // the switch is called, since the switch does nothing without a bomb, as the end of this test
    // shows.
    cam->missile = Handle<Missile>(bombGo->AddComponent<Missile>());
    cam->MissileViewOnOff();
    ASSERT_TRUE(PlaneCamera::IsMissileView());
    Airplane* b = MakePlane({500, 800, 0}, {{"zoom", 20}});
    // The new aircraft gets its roll node in these frames, and SetTarget needs that node.
    RunFrames(2);
    PlaneCamera::SetTarget(b->GetRollNode(), b->zoom, b);
    EXPECT_FALSE(PlaneCamera::IsMissileView());
    EXPECT_FALSE(cam->missile);
    const Vector3 p = b->transform()->position();
    EXPECT_NEAR(Vector3::Distance(cam->transform()->position(), p + Vector3(0, 10, -20)), 0, 1e-3f);
    cam->MissileViewOnOff();
    EXPECT_FALSE(PlaneCamera::IsMissileView()) << "no bomb, no missile view";
}

TEST_F(PlaneCameraTest, TheKamikazeZoomOutBacksAwayAndEndsOnANewTarget) {
    PlaneCamera* cam = MakeCamera();
    Airplane* a = Flown();
    PlaneCamera::OnBumKamikaze(2);
    const Vector3 before = cam->transform()->position();
    // The direction is taken before the step, so a turn of the camera during it cannot affect the
    // comparison.
    const Vector3 back = -cam->transform()->forward();
    cam->LateUpdate();
    EXPECT_GT(Vector3::Dot(cam->transform()->position() - before, back), 0);
    // Setting the same aircraft again counts as a new target and ends the zoom-out.
    PlaneCamera::SetTarget(a->GetRollNode(), a->zoom, a);
    EXPECT_EQ(cam->zoomoutBumKamikazeTime, 0);
}

}  // namespace

namespace {

TEST_F(PlaneCameraTest, AStoredCameraStateComesBackRelativeToTheAircraft) {
    PlaneCamera* cam = MakeCamera();
    Airplane* a = Flown();
    cam->zoom = 30;
    cam->fov = 40;
    cam->speedMul = 0.9f;
    Transform* c = cam->transform();
    // Kept as the expected result: the saved state must bring back this offset, not the world
    // position it was measured at.
    const Vector3 offset = c->position() - a->transform()->position();
    cam->SaveEditCameraState();
    RunFrames(30);
    // Each restored value is first moved away from the saved one, so a restore that skipped one of
    // them would be noticed.
    c->SetPosition({0, 0, 0});
    cam->zoom = 15;
    cam->fov = 65;
    cam->speedMul = 1;
    cam->RestoreEditCameraState();
    EXPECT_EQ(cam->zoom, 30);
    EXPECT_EQ(cam->fov, 40);
    EXPECT_FLOAT_EQ(cam->speedMul, 0.9f);
    EXPECT_NEAR(Vector3::Distance(c->position(), a->transform()->position() + offset), 0, 0.5f)
        << "the offset follows the aircraft";
}

}  // namespace
