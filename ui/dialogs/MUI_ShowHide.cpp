/*
 * Three independent components switch objects on or off: one from two lists, one in step with its
 * own visibility, one from a stored key.
 */
#include "ui/dialogs/MUI_ShowHide.h"

#include "engine/base/Log.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/Reflect.h"

using namespace eng;

ZEL_REGISTER(MUI_setup_ShowHide) {
    r.Field("objectToShow", &MUI_setup_ShowHide::objectToShow);
    r.Field("objectToHide", &MUI_setup_ShowHide::objectToHide);
    r.Field("hideAllCall", &MUI_setup_ShowHide::hideAllCall);
    r.Message("MUISetupHideAll", &MUI_setup_ShowHide::MUISetupHideAll);
}
ZEL_REGISTER(MUI_HideObjectsWhenVisible) { r.Field("objects", &MUI_HideObjectsWhenVisible::objects); }
ZEL_REGISTER(MUI_HideWhenKeyPresent) { r.Field("keyID", &MUI_HideWhenKeyPresent::keyID); }

void MUI_setup_ShowHide::Walk(bool showList) {
    const auto& list = showList ? objectToShow : objectToHide;
    for (size_t i = 0; i < list.size(); ++i) {
        // Only the show list can turn on, and only while hideAllCall is false; the hide list is
        // switched off in either case.
        if (GameObject* go = list[i].get()) go->SetActive(showList && !hideAllCall);
        else
            Log::Error("MUI_setup_ShowHide " + gameObject()->name() + (showList ? " null objectToShow + " : " null objectToHide + ") +
                       std::to_string(i));
    }
}

void MUI_setup_ShowHide::Start() {
    Walk(true);
    // Walked last, so an object in both lists ends up hidden.
    Walk(false);
}

// Passing false does not just lift the hiding, it applies the starting visibility again.
void MUI_setup_ShowHide::MUISetupHideAll(bool hide) {
    hideAllCall = hide;
    Walk(true);
    Walk(false);
}

void MUI_HideObjectsWhenVisible::Set(bool on) {
    for (auto& h : objects)
        if (GameObject* go = h.get()) go->SetActive(on);
}

void MUI_HideWhenKeyPresent::Start() {
    // Checked once at start; a key stored later has no effect on this object until then.
    if (PlainStore::Instance().HasKey(keyID)) gameObject()->SetActive(false);
}
