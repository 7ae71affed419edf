/*
 * Registers small components whose work starts with a "Click" message and whose targets come from
 * reflected fields. The link action has an extra step: Awake settles its url before a click can
 * use it. Scene objects are held by handle and tested at each click, so an empty reference is
 * passed over.
 */
#include "ui/actions/MUI_click_Actions.h"

#include "core/config/GameConfig.h"
#include "core/config/MUI_data.h"
#include "core/web/OpenUrl.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/SceneManager.h"

using namespace eng;

ZEL_REGISTER(MUI_click_LoadScene) {
    r.Field("sceneName", &MUI_click_LoadScene::sceneName);
    r.Message("Click", &MUI_click_LoadScene::Click);
}
ZEL_REGISTER(MUI_click_OpenUrl) {
    r.Field("url", &MUI_click_OpenUrl::url);
    r.Message("Click", &MUI_click_OpenUrl::Click);
    r.Message("SetUrl", &MUI_click_OpenUrl::SetUrl);
}
ZEL_REGISTER(MUI_click_SaveData) { r.Message("Click", &MUI_click_SaveData::Click); }
ZEL_REGISTER(MUI_click_ApplicationQuit) { r.Message("Click", &MUI_click_ApplicationQuit::Click); }
ZEL_REGISTER(MUI_click_ShowHideObjects) {
    r.Field("objectToShow", &MUI_click_ShowHideObjects::objectToShow);
    r.Field("objectToHide", &MUI_click_ShowHideObjects::objectToHide);
    r.Message("Click", &MUI_click_ShowHideObjects::Click);
}
ZEL_REGISTER(MUI_click_Select) {
    r.Field("target", &MUI_click_Select::target);
    r.Field("hideTarget", &MUI_click_Select::hideTarget);
    r.Message("Click", &MUI_click_Select::Click);
}

void MUI_click_LoadScene::Click() {
    if (!sceneName.empty()) SceneManager::LoadScene(sceneName);
}

void MUI_click_OpenUrl::Awake() {
    // A url of "#shop" is swapped for the config value stored under "shop"; a plain link stays as
    // it is. Only Awake does this, so SetUrl needs a finished link.
    if (url.empty() || url[0] != '#') return;
    url = GameConfig::GetConfigValue(url.substr(1));
    // A key without a value hides the whole object, so no dead button stays on screen.
    if (url.empty()) gameObject()->SetActive(false);
}

void MUI_click_OpenUrl::Click() {
    if (url.empty()) return;
    // Links from downloaded config open only as http or https; OpenUrl refuses the rest.
    OpenUrl::Open(url);
}

void MUI_click_SaveData::Click() { MUI_data::Save(); }

void MUI_click_ApplicationQuit::Click() { Device::RequestQuit(); }

void MUI_click_ShowHideObjects::Click() {
    // Hiding runs first, so an object in both lists ends up active.
    for (size_t i = 0; i < objectToHide.size(); ++i) {
        if (GameObject* go = objectToHide[i].get()) go->SetActive(false);
        else Log::Error("MUI_click_ShowHideObjects " + gameObject()->name() + " null objectsToHide + " + std::to_string(i));
    }
    for (size_t i = 0; i < objectToShow.size(); ++i) {
        if (GameObject* go = objectToShow[i].get()) go->SetActive(true);
        else Log::Error("MUI_click_ShowHideObjects " + gameObject()->name() + " null objectToShow + " + std::to_string(i));
    }
}

void MUI_click_ShowHideObjects::SetObjectToShow(GameObject* go) {
    // Replaces the first entry only; an empty list stays empty, so the scene has to provide a
    // slot.
    if (!objectToShow.empty()) objectToShow[0] = Handle<GameObject>(go);
}

void MUI_click_Select::Click() {
    Transform* t = target.get();
    if (!t) return;
    Vector3 p = transform()->position();
    // Puts the marker at the clicked object with z lower by 0.5, so z 2 gives 1.5; it is moved
    // before it is shown.
    p.z -= 0.5f;
    t->SetPosition(p);
    t->gameObject()->SetActive(true);
    if (GameObject* h = hideTarget.get()) h->SetActive(false);
}
