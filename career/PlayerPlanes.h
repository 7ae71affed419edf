// The hangar plane screen: the owned planes one by one on their stand, their values and upgrade
// progress, state, repair, default plane and loadout, and the nation's plane shop. Its statics tell the
// other hangar windows which plane is shown.
#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class CloudSave_Checkbox;
class PlaneBaseLoadoutItem;
class PlaneBody;
class PlayerPlane;
enum class eMissileModel;
namespace eng {
class Template;
class TextMesh;
class Transform;
}

class PlayerPlanes : public eng::Component {
    ZEL_COMPONENT(PlayerPlanes, eng::Component)
public:
    static constexpr int kLoadoutButtons = 5;

    eng::Handle<eng::Transform> hangarPos;
    /// Shop lists by nation: template ids under "PLAYER_PLANES/" in display order; "" is skipped.
    std::vector<std::string> planeEN, planeGER, planeRUS, planeUS, planeJAP;
    eng::Handle<eng::TextMesh> tm, tmState, tmStateLeft, tmPriceRepair;
    std::vector<eng::Handle<eng::GameObject>> statuses;
    eng::Handle<CloudSave_Checkbox> checkboxDefaultPlane;
    eng::Handle<eng::TextMesh> paramsListTM, paramsTM, upgradeProgressTM;
    eng::Handle<eng::GameObject> buttonInfo;
    eng::Handle<eng::TextMesh> tmP;
    eng::Handle<eng::GameObject> buttonPurchase, buttonFreePurchase;
    eng::Handle<PlaneBaseLoadoutItem> loadoutButton, loadoutButtonNext;
    eng::Handle<eng::GameObject> loadoutButtonSelection;
    eng::Handle<eng::Transform> loadoutBkg;
    float loadoutBkgOneSize = 0.5f;

    int pIndex = 0;
    int sIndex = 0;
    eng::Color tmStateColorOrg = eng::Color(1, 1, 1, 1);
    std::vector<std::shared_ptr<eng::Template>> shopTemplates;
    std::array<eng::Handle<PlaneBaseLoadoutItem>, kLoadoutButtons> bombButtons;
    eng::Vector3 loadoutBkgPos, loadoutBkgScale;
    bool inShop = false;

    /// The current nation's shop list.
    static inline std::vector<std::shared_ptr<eng::Template>> plane;
    /// The model standing in the hangar and its aircraft body.
    static inline eng::Handle<eng::GameObject> currentPlane;
    static inline eng::Handle<PlaneBody> planeBody;
    /// The owned plane last shown (kept while shop templates are shown).
    static inline std::shared_ptr<PlayerPlane> playerPlane;
    static inline eng::Handle<PlayerPlanes> instance;
    static inline int tutorialFreePlaneMaxPrice_basicMode = 230;
    /// Basic-mode price factors for prices below 300, from 300 to 499, and from 500.
    static inline float priceMultiply1_basicMode = 1.5f;
    static inline float priceMultiply2_basicMode = 1.35f;
    static inline float priceMultiply3_basicMode = 1.2f;

    static int GetShopPlanesCount() { return static_cast<int>(plane.size()); }
    static std::shared_ptr<eng::Template> GetShopPlane(int i);
    static void LoadPlane(const eng::Template* t);
    static void LoadPlane(int i);
    /// A loose painted copy of an owned plane's template for the menu pictures.
    static PlaneBody* PreviewPlane(const std::shared_ptr<PlayerPlane>& pp, int32_t decalResolution);
    static void PrintState();
    static bool IsFreePlanePurchaseNow(int price);
    static int GetTutorialFreePlanePurchaseMaxPrice();
    static std::string GetLoadoutMissileTypeName(eMissileModel m);
    static void BasicMode_UpdateBuildingsForNewPlane(const std::string& templateId);
    /// Remote factors are taken only when they make sense; anything else keeps the default, logged.
    static void ReadRemoteConfig();

    /// The values column; empty without a body or hull. `pp` none: a shop template.
    static std::string GetPlaneParamText(PlaneBody* body, const PlayerPlane* pp);
    /// The labels column matching the values (basic mode drops climb and fuel).
    static std::string GetPlaneParamLabels();
    static std::string GetPlaneUpgradeProgress(const PlayerPlane* pp);

    void ShowNextPlane();
    void ShowPrewPlane();
    void ShowNextReadyToFlyPlane(int direction);
    void ChangePlaneState();
    void TrySetFly();
    void TryStartRepair();
    void OnSwitchIsDefaultPlane();
    void SaveGameNow();
    void StartPlaneShop(const eng::Template* t);
    void EndPlaneShop();
    void ResetIsShop() { inShop = false; }
    void ShowNextShopPlane();
    void ShowPrewShopPlane();
    void TryPurchasePlane();
    void Loadout(int index);
    void PrintStats();
    void PrintName();
    void LoadPlayerPlane();
    void LoadShopPlane();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    eng::Routine StartYielded();
    eng::Routine SetHPLater(int hp);
    void PlaceModel(const std::shared_ptr<eng::Template>& t);
    void DestroyModel();
    void LayoutLoadout();
    void StepShop(int direction);
    bool started_ = false;
};
