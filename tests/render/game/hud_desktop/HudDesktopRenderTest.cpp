// The HUD over a flight in the desktop layout: sight, markers with health, the edge arrow, the
// banner and the compass, compared with its reference image.
#include "render/HudRenderSupport.h"

using namespace eng;

namespace {

TEST_F(HudRenderTest, TheDesktopHudMatchesItsReference) {
    GameObject* hud = BuildFlight();
    ASSERT_NE(hud, nullptr);
    for (int i = 0; i < 10; ++i) Engine::RunFrame();
    ASSERT_TRUE(Crosshair::t);
    EXPECT_TRUE(Message::IsVisible());
    GameObject* stick = hud->transform()->Find("VirtualJoystick/Pivot")->gameObject();
    EXPECT_FALSE(stick->activeSelf()) << "no on-screen stick without touch";
    auto shot = RenderSystem::CaptureScreen();
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width(), kW);
    ExpectMatchesReference(*shot, "hud_desktop");
}

}  // namespace
