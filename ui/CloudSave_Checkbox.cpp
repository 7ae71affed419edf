/*
 * Keeps the checked flag and the mark object in step, and reports only clicks, not SetChecked
 * calls, to the target.
 */
#include "ui/CloudSave_Checkbox.h"

#include "engine/scene/Reflect.h"

ZEL_REGISTER(CloudSave_Checkbox) {
    r.Field("checkMark", &CloudSave_Checkbox::checkMark);
    r.Field("target", &CloudSave_Checkbox::target);
    r.Field("message", &CloudSave_Checkbox::message);
    r.Message("Click", &CloudSave_Checkbox::Click);
}

// Brings the mark in line with the flag, whatever active state the scene gave it.
void CloudSave_Checkbox::Awake() { SetChecked(checked_); }

void CloudSave_Checkbox::SetChecked(bool on) {
    checked_ = on;
    if (eng::GameObject* m = checkMark.get()) m->SetActive(on);
}

void CloudSave_Checkbox::Click() {
    SetChecked(!checked_);
    if (eng::GameObject* t = target.get(); t && !message.empty()) t->SendMessage(message, checked_);
}
