// Small components that put screens into their starting visibility and hide things together.
#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

/// A screen's starting visibility; "MUISetupHideAll" hides everything at once.
class MUI_setup_ShowHide : public eng::Component {
    ZEL_COMPONENT(MUI_setup_ShowHide, eng::Component)
public:
    std::vector<eng::Handle<eng::GameObject>> objectToShow;
    std::vector<eng::Handle<eng::GameObject>> objectToHide;
    bool hideAllCall = false;
    void Start() override;
    void MUISetupHideAll(bool hide);

private:
    void Walk(bool showList);
};

/// Hides other objects while its own object is shown.
class MUI_HideObjectsWhenVisible : public eng::Component {
    ZEL_COMPONENT(MUI_HideObjectsWhenVisible, eng::Component)
public:
    std::vector<eng::Handle<eng::GameObject>> objects;
    void OnEnable() override { Set(false); }
    void OnDisable() override { Set(true); }

private:
    void Set(bool on);
};

/// Hides its object once the plain store holds a key.
class MUI_HideWhenKeyPresent : public eng::Component {
    ZEL_COMPONENT(MUI_HideWhenKeyPresent, eng::Component)
public:
    std::string keyID = "Offer3";
    void Start() override;
};
