// One tag of the planes grid: picture, short name, price or state badge, default-plane marker and one
// icon per crew seat.
#pragma once
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class MUI_click_ShowHideObjects;
class PlaneBody;
class PlayerPlane;
namespace eng {
class Material;
class Renderer;
class Template;
class TextMesh;
class Texture;
}  // namespace eng

class PlaneTagBase : public eng::Component {
    ZEL_COMPONENT(PlaneTagBase, eng::Component)
public:
    eng::Handle<eng::Renderer> planeIcon;
    std::shared_ptr<eng::Material> planeIconMaterialFighter, planeIconMaterialStrikePlane;
    eng::Color iconColorShop = eng::Color(0.4f, 0.4f, 0.4f, 1);
    eng::Handle<eng::TextMesh> tn, tp;
    eng::Handle<eng::GameObject> ip;
    /// Badges by the shown state: stayInBase, fly, damaged, noPilots.
    std::vector<eng::Handle<eng::GameObject>> statuses;
    eng::Handle<eng::GameObject> stateDefaultPlane;
    eng::Handle<eng::Renderer> portrait;
    std::vector<eng::Handle<eng::Renderer>> pilotIcons;
    std::shared_ptr<eng::Material> pilotIconMaterialReady, pilotIconMaterialMissing, pilotIconMaterialShop;
    eng::Handle<MUI_click_ShowHideObjects> clickMyPlane, clickShopPlane;

    std::shared_ptr<eng::Template> tmpl;
    std::shared_ptr<PlayerPlane> playerPlane;
    std::shared_ptr<eng::Texture> planeTex;

    /// The badge index of an owned plane: damaged whatever its crew, else its state with a full crew,
    /// else noPilots.
    static int ShownState(const PlayerPlane& pp);

    void SetPlane(PlayerPlane* pp, const std::shared_ptr<eng::Template>& pref);
    void Click();
    static int Price(const PlaneBody* body);

private:
    bool hasPlane_ = false;
};
