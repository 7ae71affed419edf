// Click actions with one effect each: load a scene, open a link, save the options, quit, show and
// hide objects, move a selection marker.
#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

class MUI_click_LoadScene : public eng::Component {
    ZEL_COMPONENT(MUI_click_LoadScene, eng::Component)
public:
    std::string sceneName;
    void Click();
};

class MUI_click_OpenUrl : public eng::Component {
    ZEL_COMPONENT(MUI_click_OpenUrl, eng::Component)
public:
    /// A link, or "#" and a remote-config key whose value is the link.
    std::string url = defaultUrl;
    /// The game's page in the store (a setting: the UI kit's "MUI_click_OpenUrl.defaultUrl").
    static inline std::string defaultUrl = "https://zelvanith.example/games";

    void Awake() override;
    void Click();
    void SetUrl(std::string u) { url = u; }
};

class MUI_click_SaveData : public eng::Component {
    ZEL_COMPONENT(MUI_click_SaveData, eng::Component)
public:
    void Click();
};

class MUI_click_ApplicationQuit : public eng::Component {
    ZEL_COMPONENT(MUI_click_ApplicationQuit, eng::Component)
public:
    void Click();
};

class MUI_click_ShowHideObjects : public eng::Component {
    ZEL_COMPONENT(MUI_click_ShowHideObjects, eng::Component)
public:
    std::vector<eng::Handle<eng::GameObject>> objectToShow;
    std::vector<eng::Handle<eng::GameObject>> objectToHide;
    void Click();
    void SetObjectToShow(eng::GameObject* go);
};

class MUI_click_Select : public eng::Component {
    ZEL_COMPONENT(MUI_click_Select, eng::Component)
public:
    eng::Handle<eng::Transform> target;
    eng::Handle<eng::GameObject> hideTarget;
    void Click();
};
