/*
 * Joins the scene's two colour arrays into one list, served through the static instance, and looks
 * after the paint shop's highlights and gamepad windows. Awake has to run first: before it, and
 * again after OnDestroy, the getters return an empty list. The highlights' tint follows the input
 * device, while the message handlers choose which button the gamepad selects first and when the
 * colour list takes part.
 */
#include "menus/ColorsList.h"

#include "career/PlayerPlanes.h"
#include "core/input/ControllerInput.h"
#include "engine/base/TestReset.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Reflect.h"
#include "menus/BaseMenu.h"
#include "menus/PaintDecalList.h"
#include "menus/PlanePicture.h"
#include "ui/navigation/ControllerSelectionWindow.h"

using namespace eng;

namespace {
[[maybe_unused]] const bool kColorsListTestReset = TestReset::Register(50, [] {
    ColorsList::instance = nullptr;
    ColorsList::res = 512;
});
// The getters return references, so the empty answer must be an object that outlives the call.
const std::vector<Color> kNoColors;
}  // namespace

ZEL_REGISTER(ColorsList) {
    r.Field("colors", &ColorsList::colors);
    r.Field("colorsB", &ColorsList::colorsB);
    r.Field("buttonsSelector1", &ColorsList::buttonsSelector1);
    r.Field("buttonsSelector2", &ColorsList::buttonsSelector2);
    r.Field("controllerWindowTypePicks", &ColorsList::controllerWindowTypePicks);
    r.Field("controllerWindowColorsList", &ColorsList::controllerWindowColorsList);
    r.Field("openSelectSchemesButton", &ColorsList::openSelectSchemesButton);
    r.Message("OnPickButtonSelection", &ColorsList::OnPickButtonSelection);
    r.Message("OnOpenSchemesSelection", &ColorsList::OnOpenSchemesSelection);
    r.Message("OnCloseColorsList", &ColorsList::OnCloseColorsList);
}

// The reference points into the live instance; it must not be kept beyond that object's life.
const std::vector<Color>& ColorsList::GetListA() { return instance ? instance->fullList : kNoColors; }

const std::vector<Color>& ColorsList::GetListB() { return GetListA(); }

void ColorsList::Awake() {
    instance = this;
    fullList = colors;
    // The second array follows the first: with 10 entries in colors, the first of colorsB has
    // index 10.
    fullList.insert(fullList.end(), colorsB.begin(), colorsB.end());
}

void ColorsList::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void ColorsList::OnEnable() {
    res = 512;
    haveJoystickUI = ControllerInput::HaveUIInputFromJoystick();
    // Update retints only when the device changes, so the starting tint has to be set here.
    TintSelectors();
    // A negative id means that no slot is chosen, so there is nothing to highlight. Otherwise the
    // highlights are left as they are.
    if (PaintDecalList::GetCurrentID() < 0) ShowSelectors(false);
}

void ColorsList::OnDisable() {
    res = 512;
    if (ControllerSelectionWindow* w = controllerWindowColorsList.get()) w->SetEnabled(false);
    // The paint may have changed while the shop was open, so the plane's picture is marked for
    // renewal without checking whether it did.
    if (PlayerPlanes::playerPlane) PlanePicture::SetDirty(PlayerPlanes::playerPlane.get());
}

void ColorsList::Update() {
    const bool joystick = ControllerInput::HaveUIInputFromJoystick();
    if (joystick == haveJoystickUI) return;
    haveJoystickUI = joystick;
    TintSelectors();
}

void ColorsList::TintSelectors() {
    const Color tint = haveJoystickUI ? BaseMenu::selectorColorWithController : Color(1, 1, 1, 1);
    for (GameObject* s : {buttonsSelector1.get(), buttonsSelector2.get()})
        if (Renderer* r = s ? s->GetComponent<Renderer>() : nullptr) r->material()->SetColor(tint);
}

void ColorsList::ShowSelectors(bool shown) {
    for (GameObject* s : {buttonsSelector1.get(), buttonsSelector2.get()})
        if (s) s->SetActive(shown);
}

void ColorsList::OnPickButtonSelection(GameObject* picker) {
    // Makes the gamepad come back to the picker just used instead of the window's usual first
    // button, for one time only.
    if (ControllerSelectionWindow* w = controllerWindowTypePicks.get()) w->OneTimeChangeDefaultFirstSelected(picker);
    if (ControllerSelectionWindow* w = controllerWindowColorsList.get(); w && !w->enabled()) w->SetEnabled(true);
}

void ColorsList::OnOpenSchemesSelection() {
    if (ControllerSelectionWindow* w = controllerWindowTypePicks.get())
        w->OneTimeChangeDefaultFirstSelected(openSelectSchemesButton.get());
}

void ColorsList::OnCloseColorsList() {
    if (PaintDecalList* list = PaintDecalList::instance) list->Reset();
    // OnDisable switches this window off too, which covers a shop that is hidden while the list is
    // still open.
    if (ControllerSelectionWindow* w = controllerWindowColorsList.get()) w->SetEnabled(false);
    ShowSelectors(false);
}
