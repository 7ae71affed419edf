#include "ui/dialogs/MUI_Init.h"

#include "core/config/MUI_data.h"
#include "engine/scene/Reflect.h"

using namespace eng;

ZEL_REGISTER(MUI_Init) {
    r.Field("objectToCall", &MUI_Init::objectToCall);
    r.Field("functionToCall", &MUI_Init::functionToCall);
}

void MUI_Init::Awake() {
    if (MUI_data::CanLoad()) {
        MUI_data::Load();
        return;
    }
    MUI_data::Init();
    if (GameObject* go = objectToCall.get()) go->SendMessage(functionToCall, {}, SendMessageOptions::RequireReceiver);
}
