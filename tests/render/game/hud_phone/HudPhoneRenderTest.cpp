// The HUD over a flight in the phone layout: besides the desktop pieces, the on-screen stick held by a
// finger, compared with its reference image.
#include "render/HudRenderSupport.h"

#include "core/config/MUI_data.h"
#include "core/platform/Platform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"

using namespace eng;

namespace {

TEST_F(HudRenderTest, ThePhoneHudMatchesItsReference) {
    PlatformProfile phone;
    phone.mobile = true;
    phone.android = true;
    ASSERT_TRUE(Platform::SelectProfile(phone));
    InputSystem::Init();
    InputSystem::Reset();
    MUI_data::ResetForTests();
    MUI_data::Init();
    MUI_data::Set(eCheck::useVirtualJoystick, true);
    GameObject* hud = BuildFlight();
    ASSERT_NE(hud, nullptr);
    steering->ingameUI = Handle<GameObject>(hud);
    ScriptedInput::TouchBegin(0, {480, 120});
    Engine::RunFrame();
    ScriptedInput::TouchMove(0, {500, 140});
    for (int i = 0; i < 9; ++i) Engine::RunFrame();
    GameObject* stick = hud->transform()->Find("VirtualJoystick/Pivot")->gameObject();
    EXPECT_TRUE(stick->activeSelf()) << "the stick shows under the finger";
    auto shot = RenderSystem::CaptureScreen();
    ASSERT_TRUE(shot);
    ExpectMatchesReference(*shot, "hud_phone");
    ScriptedInput::TouchEnd(0);
    InputSystem::Reset();
}

}  // namespace
