// One row of the upgrades shop: the upgrade's description, current and next value, price and buy
// button, for the plane shown in the hangar.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class Cannon20mm;
class Hull;
class PlaneBody;
class PlayerPlane;
namespace eng {
class Material;
class Renderer;
class TextMesh;
}

class UpgradeBuyWindow : public eng::Component {
    ZEL_COMPONENT(UpgradeBuyWindow, eng::Component)
public:
    int upgrade = 0;
    eng::Handle<eng::Renderer> icon, progress;
    eng::Handle<eng::TextMesh> tm, tmD, tmP;
    eng::Handle<eng::GameObject> iconPriceGold, iconPriceSilver, hangarWindow, buyButton;
    eng::Handle<eng::TextMesh> buyButtonText;
    eng::Handle<eng::GameObject> labelUpgradeComplete;
    std::vector<std::shared_ptr<eng::Material>> materials;

    bool init = false;
    int matUpgr = -1;
    std::shared_ptr<PlayerPlane> playerPlane;
    eng::Handle<PlaneBody> planeBody;
    eng::Handle<Hull> hull;
    eng::Handle<Cannon20mm> canon20mm;
    int lastGold = -1, lastSilver = -1;

    /// Gold pays in basic mode and for levels above 2.
    static bool UseGold(int level);
    static int PriceSilver(int level);
    static int PriceGold(int level);
    /// The description and value lines of an upgrade at a level; the crew lines list the seated pilots.
    static std::string Description(int upgrade, int level, PlaneBody* body, const PlayerPlane* pp);
    /// Whether the model can take the upgrade (the gun upgrades need their gun).
    static bool Applies(int upgrade, PlaneBody* body);
    /// Buys one level for the plane; false, nothing changed, when refused.
    static bool Buy(int upgrade, PlayerPlane& pp, PlaneBody* body);

    void SetUpgrade(int u) {
        upgrade = u;
        init = true;
    }
    void Click();
    void Print();

    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void Fill();
    void UpdateButtonVisualState();
};
