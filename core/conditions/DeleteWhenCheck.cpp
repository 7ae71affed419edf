/*
 * Reads the option once, at Start, so switching it later neither deletes the object nor brings it
 * back.
 */
#include "core/conditions/DeleteWhenCheck.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(DeleteWhenCheck) {
    r.Field("check", &DeleteWhenCheck::check);
    r.Field("notChecked", &DeleteWhenCheck::notChecked);
}

void DeleteWhenCheck::Start() {
    if (MUI_data::Get(check) != notChecked) eng::Object::Destroy(gameObject());
}
