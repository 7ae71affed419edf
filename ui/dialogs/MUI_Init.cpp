/*
 * Awake sets up the pictures, then either loads saved options or sets defaults and calls the hook;
 * OnDestroy releases the pictures in reverse order.
 */
#include "ui/dialogs/MUI_Init.h"

#include "core/config/MUI_data.h"
#include "engine/scene/Reflect.h"
#include "menus/PlanePicture.h"
#include "menus/PlaneShopPictures.h"

using namespace eng;

ZEL_REGISTER(MUI_Init) {
    r.Field("objectToCall", &MUI_Init::objectToCall);
    r.Field("functionToCall", &MUI_Init::functionToCall);
}

void MUI_Init::Awake() {
    // The menus' aircraft pictures live as long as the scene's interface.
    PlanePicture::Initialize();
    // Both picture sets come before the branch, because the load path returns early.
    PlaneShopPictures::Initialize();
    if (MUI_data::CanLoad()) {
        MUI_data::Load();
        return;
    }
    // Defaults are set before the hook runs, so its receiver can already read them.
    MUI_data::Init();
    if (GameObject* go = objectToCall.get()) go->SendMessage(functionToCall, {}, SendMessageOptions::RequireReceiver);
}

void MUI_Init::OnDestroy() {
    PlaneShopPictures::Release();
    PlanePicture::Release();
}
