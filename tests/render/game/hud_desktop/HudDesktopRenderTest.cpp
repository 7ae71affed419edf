// The mission scene's HUD over a fight in the desktop layout: sight, markers with health, the edge
// arrow, the banner and the compass, the weapon counters with their icons, the hit-point gauge of a
// damaged aircraft, the flight-group counter and the radar-lock warning, compared with its reference.
#include "render/HudRenderSupport.h"

#include "career/Player.h"
#include "combat/flares/FlareDefenseSystem.h"
#include "combat/guns/BombBay.h"
#include "combat/guns/RocketBay.h"
#include "engine/render/TextMesh.h"

using namespace eng;

namespace {

bool Shown(GameObject* hud, const std::string& path) {
    Transform* t = hud->transform()->Find(path);
    return t && t->gameObject()->activeInHierarchy();
}

std::string Text(GameObject* hud, const std::string& path) {
    Transform* t = hud->transform()->Find(path);
    TextMesh* m = t ? t->GetComponent<TextMesh>() : nullptr;
    return m ? m->text() : "<none>";
}

TEST_F(HudRenderTest, TheDesktopHudMatchesItsReference) {
    GameObject* hud = BuildFlight(true);
    ASSERT_NE(hud, nullptr);
    ASSERT_EQ(steering->GetUIMode(), PlaneSteering::eUI::PC);
    PlaneBody* me = PlaneSteering::GetPlane();
    ASSERT_NE(me, nullptr);
    // Two wingmen; the flown aircraft has lost 40 % of its hit points.
    PlaneBody* wing1 = Aircraft("en_attackPlane_1", {-80, 420, -120}, eParty::friend_);
    PlaneBody* wing2 = Aircraft("en_attackPlane_1", {90, 380, -140}, eParty::friend_);
    ASSERT_TRUE(wing1 && wing2);
    PlaneSteering::planes = {Handle<PlaneBody>(me), Handle<PlaneBody>(wing1), Handle<PlaneBody>(wing2)};
    Hull* hull = me->GetHull();
    ASSERT_NE(hull, nullptr);
    hull->SetHP(hull->maxHP * 6 / 10);
    // Armed with both loadouts of the attack plane: eight rockets and two bombs.
    auto* rockets = me->gameObject()->GetComponentInChildren<RocketBay>();
    auto* bombs = me->gameObject()->GetComponentInChildren<BombBay>();
    ASSERT_TRUE(rockets && bombs);
    rockets->LoadAmmo(1);
    Player::finishedMissions = 1;  // bombs come after the first mission
    bombs->LoadAmmo(0);
    Player::finishedMissions = 0;
    PlaneSteering::UpdateAmmoTexts();
    auto* flares = me->gameObject()->GetComponent<FlareDefenseSystem>();
    if (!flares) flares = me->gameObject()->AddComponent<FlareDefenseSystem>();
    // The flight-group counter shows after 1.1 s.
    for (int i = 0; i < 80; ++i) {
        flares->RadarLock();
        Engine::RunFrame();
    }
    ASSERT_TRUE(Crosshair::t);
    EXPECT_TRUE(Message::IsVisible());
    EXPECT_FALSE(Shown(hud, "FlightHud/VirtualJoystick/Pivot")) << "no on-screen stick without touch";
    EXPECT_FALSE(Shown(hud, "UI_Mobile"));
    const std::string w = "UI_PC/Weapons/";
    EXPECT_TRUE(Shown(hud, w + "gunButton"));
    EXPECT_TRUE(Shown(hud, w + "rocketButton"));
    EXPECT_EQ(Text(hud, w + "rocketButton/Count"), "8");
    EXPECT_EQ(Text(hud, w + "bombButton/Count"), "2");
    EXPECT_TRUE(Shown(hud, w + "bombButton"));
    EXPECT_TRUE(Shown(hud, w + "bombModeButton"));
    EXPECT_EQ(Text(hud, "UI_PC/Status/Planes/Count"), "3");
    EXPECT_TRUE(Shown(hud, "FlightHud/LockWarning/RadarLock"));
    EXPECT_FALSE(Shown(hud, "FlightHud/LockWarning/MissileLock"));
    EXPECT_EQ(Text(hud, "FlightHud/LockWarning/RadarLock"), "RADAR LOCK");
    auto shot = RenderSystem::CaptureScreen();
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width(), kW);
    ExpectMatchesReference(*shot, "hud_desktop");
}

}  // namespace
