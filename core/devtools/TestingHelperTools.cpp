// TestingHelper's tools that act on the flight: killing enemies, hiding and switching planes, the
// camera-offset editor and the screenshot series over the test resolutions.
#include <algorithm>

#include "career/PlayerPlanes.h"
#include "combat/damage/Hull.h"
#include "combat/damage/HullManager.h"
#include "combat/guns/AmmoLoadout.h"
#include "core/devtools/TestingHelper.h"
#include "core/localization/Trl.h"
#include "core/startup/PauseManager.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/device/Display.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "flight/Crosshair.h"
#include "flight/PlaneCamera.h"
#include "flight/PlaneSteering.h"
#include "flight/aircraft/Airplane.h"
#include "flight/aircraft/PlaneBody.h"
#include "menus/BaseMenu.h"
#include "ui/input/MUI_Input.h"
#include "ui/layout/MUI_Screen.h"
#include "ui/layout/MUI_setup_Scaler.h"
#include "world/ColorSetup.h"
#include "world/L_O_D.h"

using namespace eng;

// Each hull is judged by the flag for its own kind, so KillEnemies(true, false, false, true)
// passes over ground objectives and ordinary aircraft, hits the first living enemy objective that
// is flying and returns. With both kind flags false nothing is hit.
void TestingHelper::KillEnemies(bool objectives, bool nonObjectives, bool all, bool onlyPlane) {
    if (!HullManager::Hulls()) return;
    for (int i = HullManager::kSlots - 1; i >= 0; --i) {
        Hull* h = HullManager::Present(i);
        if (!h || !h->IsAlive() || h->party != eParty::enemy) continue;
        if (onlyPlane && !h->IsFlying()) continue;
        if (!(h->isObjective ? objectives : nonObjectives)) continue;
        h->HitNoArmor(100000);
        if (!all) return;
    }
}

// ---- switching planes ----

void TestingHelper::SwitchToNextPlaneWithCurrentPlanePos() {
    // The order matters: camera state is saved under the old plane, the flown plane changes,
    // positions are exchanged, and only then is the camera aimed at the new plane and its state
    // restored.
    PlaneSteering* s = PlaneSteering::instance.get();
    PlaneBody* old = PlaneSteering::GetPlane();
    if (!s || !old) return;
    PlaneCamera* cam = PlaneCamera::instance.get();
    if (cam) cam->SaveEditCameraState();
    s->NextPlane(false);
    PlaneBody* now = PlaneSteering::GetPlane();
    // NextPlane may leave the same plane flown; there is then nothing to exchange or retarget.
    if (now == old) return;
    auto* a = dynamic_cast<Airplane*>(now);
    auto* b = dynamic_cast<Airplane*>(old);
    // Positions are exchanged only when both bodies are Airplanes. For other bodies the cast gives
    // null and just the camera and crosshair move over.
    if (a && b) a->SwitchPosWithPlane(b);
    if (cam) {
        PlaneCamera::SetTarget(now->GetRollNode() ? now->GetRollNode() : now->transform(), now->zoom, now);
        Crosshair::Setup(now, eCrosshairType::forward);
        cam->RestoreEditCameraState();
    }
    // The planes have just jumped, so detail levels and ammo loadouts are refreshed at once.
    for (auto* l : GameObject::FindObjectsOfType<L_O_D>()) l->UpdateNow();
    for (auto* l : GameObject::FindObjectsOfType<L_O_D_r>()) l->UpdateNow();
    for (auto* l : GameObject::FindObjectsOfType<L_O_D_r_childs>()) l->UpdateNow();
    for (auto* l : GameObject::FindObjectsOfType<AmmoLoadout>()) l->UpdateNow();
}

// Starts by undoing the previous hide, so two calls with true in a row are fine: without that, the
// second would skip the renderers already off and then forget them.
void TestingHelper::SwitchShowOnlyPlane(bool only) {
    for (auto& h : onlyPlaneHiddenRenderers)
        if (Renderer* r = h.get()) r->SetEnabled(true);
    onlyPlaneHiddenRenderers.clear();
    showOnlyPlane = only;
    std::vector<Camera*> cams;
    // Orthographic cameras are left out and keep their background.
    for (Camera* c : GameObject::FindObjectsOfType<Camera>())
        if (!c->orthographic) cams.push_back(c);
    if (!only) {
        for (Camera* c : cams) c->backgroundColor = defCameraColor;
        return;
    }
    GameObject* shown = PlayerPlanes::currentPlane.get();
    if (!shown) return;
    Renderer* quad = nullptr;
    if (ColorSetup* cs = ColorSetup::instance.get())
        if (GameObject* q = cs->quad.get()) quad = q->GetComponent<Renderer>();
    // Walks a copy, so the loop does not depend on the renderer list staying unchanged while
    // entries are switched off.
    for (Renderer* r : std::vector<Renderer*>(Renderer::All())) {
        // Renderers that were already off are not recorded, otherwise showing everything again
        // would switch on things that were never visible. The colour pass's quad stays on too.
        if (!r->enabled() || r == quad || r->transform()->IsChildOf(shown->transform())) continue;
        r->SetEnabled(false);
        onlyPlaneHiddenRenderers.emplace_back(r);
    }
    for (Camera* c : cams) {
        defCameraColor = c->backgroundColor;
        c->backgroundColor = onlyPlaneCameraBackground;
    }
}

// ---- the camera-offset editor ----

void TestingHelper::StepCameraOffset() {
    // Keys work at any time while the editor is on. Drags are read only when the game is paused or
    // a menu exists, and the place where a drag began decides which value it moves.
    if (!editCameraOffset) return;
    const float F = Input::GetKey(KeyCode::LeftControl) ? 0.25f : 1.0f;
    const float W = static_cast<float>(MUI_Screen::width()), H = static_cast<float>(MUI_Screen::height());
    // Unscaled time keeps the keys working while paused, when scaled time stands still.
    const float dt = Time::unscaledDeltaTime();
    const bool paused = Time::timeScale() == 0;
    Vector2 drag;
    if (MUI_Input::drag && (paused || BaseMenu::instance)) {
        drag = MUI_Input::vDrag;
        // A zero vector means no start is recorded yet. The first start is kept, so a drag that
        // wanders into another zone goes on moving the same value.
        if (editCameraStartDrag == Vector2()) editCameraStartDrag = MUI_Input::dragStart;
    } else if (!Input::GetMouseButton(0) && !Input::GetMouseButton(1) && !Input::GetMouseButton(2) &&
               Input::touchCount() == 0) {
        // Forgotten only once every mouse button and touch is released.
        editCameraStartDrag = Vector2();
    }
    const Vector2 st = editCameraStartDrag;
    const bool dragging = drag != Vector2();
    const bool middle = st.x > 0.3f * W && st.x < 0.7f * W;
    // Rotation needs a pause and a start in the middle 40% of the width, above 30% of H. With H =
    // 1080 and F = 1, a drag.y of 108 takes 10 off rotation x.
    if (paused && dragging && middle && st.y > 0.3f * H) {
        currentCameraRotation.x -= drag.y * F * 100 / H;
        currentCameraRotation.y += drag.x * F * 100 / H;
    }
    // Per second of holding: 35 for rotation and 5 for offset, or 8.75 and 1.25 with left Ctrl.
    // Opposite keys held together cancel out.
    const float rot = 35 * F * dt, off = 5 * F * dt;
    auto key = [](KeyCode k) { return Input::GetKey(k) ? 1.0f : 0.0f; };
    currentCameraRotation.y += rot * (key(KeyCode::KeypadMultiply) - key(KeyCode::KeypadDivide));
    currentCameraRotation.x += rot * (key(KeyCode::PageDown) - key(KeyCode::PageUp));
    currentCameraOffset.x += off * (key(KeyCode::RightArrow) - key(KeyCode::LeftArrow));
    currentCameraOffset.z += off * (key(KeyCode::UpArrow) - key(KeyCode::DownArrow));
    currentCameraOffset.y += off * (key(KeyCode::KeypadPlus) - key(KeyCode::KeypadMinus));
    if (!dragging) return;
    // The left strip moves y, the right strip z, and the middle below 30% of H moves x. With W =
    // 1000, H = 700 and F = 1, a start at x = 100 and drag.y of 10 add 1 to y.
    if (st.x < 0.3f * W) currentCameraOffset.y += drag.y * F * 70 / H;
    else if (st.x > 0.7f * W) currentCameraOffset.z += drag.y * F * 70 / H;
    else if (st.y < 0.3f * H) currentCameraOffset.x += drag.x * F * 70 / H;
}

void TestingHelper::SaveEditCameraOffset() {
    if (!editCameraOffset) return;
    savedCameraOffset = currentCameraOffset;
    savedCameraRotation = currentCameraRotation;
    if (PlaneCamera* cam = PlaneCamera::instance.get()) cam->SaveEditCameraState();
}

// The counterpart of SaveEditCameraOffset, but it also needs a flown plane.
void TestingHelper::RestoreEditCameraOffset() {
    if (!editCameraOffset || !PlaneSteering::GetPlane()) return;
    currentCameraOffset = savedCameraOffset;
    currentCameraRotation = savedCameraRotation;
    if (PlaneCamera* cam = PlaneCamera::instance.get()) cam->RestoreEditCameraState();
}

// ---- test resolutions ----

namespace {

void SetLayout(bool pc) {
    if (PlaneSteering* s = PlaneSteering::instance.get())
        s->SetUIMode(pc ? PlaneSteering::eUI::PC : PlaneSteering::eUI::mobile, false);
}

// Lets the interface and the steering object prepare for a capture; whichever is absent is
// skipped.
void SendPrepareScreenshot() {
    for (const char* name : {"MUI_Camera_mission"})
        if (GameObject* go = GameObject::Find(name)) go->BroadcastMessage("OnPrepareScreenshot");
    if (PlaneSteering* s = PlaneSteering::instance.get()) s->gameObject()->BroadcastMessage("OnPrepareScreenshot");
}

}  // namespace

void TestingHelper::NextResolution() {
    auto& list = MUI_setup_Scaler::testResolutions;
    if (list.empty()) return;
    MUI_setup_Scaler::testResolutionDownscale = 1;
    int& i = MUI_setup_Scaler::currTestResolutionsIndex;
    // Wraps to 0 after the last entry. TakeScreenshotAllRes leaves the index at -1, so the next
    // call here starts at entry 0.
    i = i + 1 >= static_cast<int>(list.size()) ? 0 : i + 1;
    const auto& r = list[static_cast<size_t>(i)];
    Display::Instance().SetResolution(r.width, r.height, false);
    SetLayout(r.PC);
}

// Saves the current state, pauses, takes two captures per test resolution, then puts display,
// layout and hide switches back. It spans many frames, so whatever it restores is held in locals.
Routine TestingHelper::TakeScreenshotAllRes() {
    Log::Info("TakeScreenshotAllRes start");
    PlaneSteering* s = PlaneSteering::instance.get();
    if (s)
        if (GameObject* b = s->testModePauseButton.get()) b->SetActive(false);
    const bool layoutPC = !s || s->GetUIMode() == PlaneSteering::eUI::PC;
    const bool hidUI = uiHidden, hidCross = crosshairHidden, hidAim = crosshairAimHidden, hidIcons = objectsIconsHidden;
    DisplayService& display = Display::Instance();
    const int w = display.width(), h = display.height();
    const bool full = display.fullScreen();
    const float scale = Time::timeScale();
    // A game that was already paused is left alone here and stays paused at the end.
    if (scale != 0) {
        PauseManager::SetTimeScale(0);
        timeScale = lastTimeScale = Time::timeScale();
    }
    MUI_setup_Scaler::testResolutionDownscale = 1;
    // A copy, since the shared list could change while the routine is suspended.
    const auto list = MUI_setup_Scaler::testResolutions;
    for (size_t i = 0; i < list.size(); ++i) {
        MUI_setup_Scaler::currTestResolutionsIndex = static_cast<int>(i);
        const auto& r = list[i];
        display.SetResolution(r.width, r.height, false);
        SetLayout(r.PC);
        Log::Info("Resolution changed to " + std::to_string(r.width) + "x" + std::to_string(r.height) + " " +
                  r.screenshotName);
        co_await NextFrame();
        // First pass with the interface, second without: three resolutions give six captures.
        for (int u = 0; u < 2; ++u) {
            const bool hide = u == 1;
            HideUI(hide);
            HideCrosshair(hide);
            HideCrosshairAim(hide);
            objectsIconsHidden = hide;
            if (!MUI_setup_Scaler::testScreenshotLanguages.empty())
                Trl::SetLanguage(MUI_setup_Scaler::testScreenshotLanguages.front());
            co_await WaitFrames(2);
            SendPrepareScreenshot();
            // Twenty full frames let the new size, language and prepare message take effect before
            // the capture.
            for (int k = 0; k < 20; ++k) {
                co_await NextFrame();
                co_await WaitForEndOfFrame();
            }
            TakeScreenshot();
            // The capture happens at the end of the frame, so the routine waits before the next
            // pass changes anything on screen.
            co_await NextFrame();
        }
    }
    if (scale != 0) PauseManager::SetTimeScale(scale);
    MUI_setup_Scaler::currTestResolutionsIndex = -1;
    MUI_setup_Scaler::testResolutionDownscale = 1;
    co_await NextFrame();
    co_await NextFrame();
    co_await WaitForEndOfFrame();
    co_await WaitForEndOfFrame();
    // The window size comes back first and gets two frames, then the layout and hide switches are
    // applied on top of it.
    display.SetResolution(w, h, full);
    co_await WaitFrames(2);
    SetLayout(layoutPC);
    HideUI(hidUI);
    HideCrosshair(hidCross);
    HideCrosshairAim(hidAim);
    objectsIconsHidden = hidIcons;
    co_await NextFrame();
    Trl::SetLanguage("en");
    co_await WaitFrames(2);
    SendPrepareScreenshot();
    Log::Info("TakeScreenshotAllRes end");
}
