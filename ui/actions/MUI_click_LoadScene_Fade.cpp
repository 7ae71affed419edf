/*
 * Both click actions call LoadScane, which creates a separate object whose component has load set.
 * That loader starts the fade in Start, waits in Update and then changes the scene, while the
 * component on a button keeps load false and stays idle. The static fadeLoad marks the pending
 * loader for all of them.
 */
#include "ui/actions/MUI_click_LoadScene_Fade.h"

#include "core/startup/PauseManager.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/SceneManager.h"
#include "ui/Fade.h"

ZEL_REGISTER(MUI_click_LoadScene_Fade) {
    r.Field("sceneName", &MUI_click_LoadScene_Fade::sceneName);
    r.Field("fadeTime", &MUI_click_LoadScene_Fade::fadeTime);
    r.Message("Click", &MUI_click_LoadScene_Fade::Click);
}
ZEL_REGISTER(MUI_click_LoadScene_Progress_Fade) {
    r.Field("sceneName", &MUI_click_LoadScene_Progress_Fade::sceneName);
    r.Field("fadeTime", &MUI_click_LoadScene_Progress_Fade::fadeTime);
    r.Message("Click", &MUI_click_LoadScene_Progress_Fade::Click);
}

bool MUI_click_LoadScene_Fade::LoadScane(const std::string& name, float time) {
    if (fadeLoad) return false;
    PauseManager::SetTimeScale(1);  // the fade counts game time
    auto* go = eng::GameObject::Create("Loading scene " + name);
    auto* l = go->AddComponent<MUI_click_LoadScene_Fade>();
    fadeLoad = eng::Handle<MUI_click_LoadScene_Fade>(l);
    // These fields must be filled before Start runs, because it reads load and fadeTime to begin
    // the fade.
    l->sceneName = name;
    l->fadeTime = time;
    l->load = true;
    return true;
}

void MUI_click_LoadScene_Fade::Click() { LoadScane(sceneName, fadeTime); }

void MUI_click_LoadScene_Fade::Start() {
    startTime = eng::Time::time();
    if (load) Fade::Out(fadeTime);
}

void MUI_click_LoadScene_Fade::Update() {
    if (!load) return;
    // A pause during the fade would stop game time and the wait would never end.
    if (eng::Time::timeScale() == 0) PauseManager::SetTimeScale(1);
    if (eng::Time::time() - startTime > fadeTime) {
        load = false;
        if (fadeLoad.get() == this) fadeLoad = {};
        eng::SceneManager::LoadScene(sceneName);
    }
}

void MUI_click_LoadScene_Fade::OnDestroy() {
    // A button being destroyed must not clear the mark of another object's pending load.
    if (fadeLoad.get() == this) fadeLoad = {};
}

void MUI_click_LoadScene_Progress_Fade::Click() { MUI_click_LoadScene_Fade::LoadScane(sceneName, fadeTime); }
