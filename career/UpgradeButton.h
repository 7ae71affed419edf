// An upgrade icon of the hangar: shows the shown plane's level and preselects its shop row.
#pragma once
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class PlaneBody;
class PlayerPlane;
class UpgradeBuyWindow;
namespace eng {
class Renderer;
}

class UpgradeButton : public eng::Component {
    ZEL_COMPONENT(UpgradeButton, eng::Component)
public:
    int upgrade = 0;
    eng::Handle<eng::Renderer> icon;
    eng::Handle<UpgradeBuyWindow> buyWindow;
    std::shared_ptr<PlayerPlane> playerPlane;

    void Print();
    void Click();
    void OnEnable() override;
    void Update() override;
};
