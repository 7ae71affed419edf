/*
 * Runs the hangar screen, which shows one plane model at a time, either from the player's own list
 * or from the nation's shop list. The start routine builds the shop list and the loadout buttons,
 * and input waits until it is done. An index picks the plane, the old model is destroyed and the
 * new one placed, and then name, figures and loadout list are printed from it. The inShop flag
 * decides which list the arrows step through and whether upgrades and status are shown. Repairs,
 * flight orders and purchases write to the shared Player data.
 */
#include "career/PlayerPlanes.h"

#include <cmath>

#include "career/AirplaneMaterialManager.h"
#include "career/PlaneBaseLoadoutItem.h"
#include "career/PlaneColorSetup.h"
#include "career/Player.h"
#include "career/PlayerPlane.h"
#include "career/UpgradesListWindow.h"
#include "combat/damage/Hull.h"
#include "combat/guns/AmmoLoadout.h"
#include "combat/guns/Cannon.h"
#include "combat/projectiles/MissileManager.h"
#include "combat/projectiles/MissileTypes.h"
#include "core/audio/Radio.h"
#include "core/config/GameConfig.h"
#include "core/input/ControllerInput.h"
#include "core/localization/Trl.h"
#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "flight/aircraft/PlaneBody.h"
#include "menus/BaseMenu.h"
#include "menus/ColorsList.h"
#include "menus/Tutorial.h"
#include "ui/CloudSave_Checkbox.h"
#include "ui/SceneUi.h"
#include "ui/dialogs/MessageBox.h"

using namespace eng;
using sceneui::SetText;
using sceneui::Show;

// Members are registered under the strings, so a renamed member must keep its string for the data
// and messages that use it.
ZEL_REGISTER(PlayerPlanes) {
    r.Field("hangarPos", &PlayerPlanes::hangarPos);
    r.Field("planeEN", &PlayerPlanes::planeEN);
    r.Field("planeGER", &PlayerPlanes::planeGER);
    r.Field("planeRUS", &PlayerPlanes::planeRUS);
    r.Field("planeUS", &PlayerPlanes::planeUS);
    r.Field("planeJAP", &PlayerPlanes::planeJAP);
    r.Field("tm", &PlayerPlanes::tm);
    r.Field("tmState", &PlayerPlanes::tmState);
    r.Field("tmStateLeft", &PlayerPlanes::tmStateLeft);
    r.Field("tmPriceRepair", &PlayerPlanes::tmPriceRepair);
    r.Field("statuses", &PlayerPlanes::statuses);
    r.Field("checkboxDefaultPlane", &PlayerPlanes::checkboxDefaultPlane);
    r.Field("paramsListTM", &PlayerPlanes::paramsListTM);
    r.Field("paramsTM", &PlayerPlanes::paramsTM);
    r.Field("upgradeProgressTM", &PlayerPlanes::upgradeProgressTM);
    r.Field("buttonInfo", &PlayerPlanes::buttonInfo);
    r.Field("tmP", &PlayerPlanes::tmP);
    r.Field("buttonPurchase", &PlayerPlanes::buttonPurchase);
    r.Field("buttonFreePurchase", &PlayerPlanes::buttonFreePurchase);
    r.Field("loadoutButton", &PlayerPlanes::loadoutButton);
    r.Field("loadoutButtonNext", &PlayerPlanes::loadoutButtonNext);
    r.Field("loadoutButtonSelection", &PlayerPlanes::loadoutButtonSelection);
    r.Field("loadoutBkg", &PlayerPlanes::loadoutBkg);
    r.Field("loadoutBkgOneSize", &PlayerPlanes::loadoutBkgOneSize);
    r.Message("ShowNextPlane", &PlayerPlanes::ShowNextPlane);
    r.Message("ShowPrewPlane", &PlayerPlanes::ShowPrewPlane);
    r.Message("ShowNextReadyToFlyPlane", &PlayerPlanes::ShowNextReadyToFlyPlane);
    r.Message("ChangePlaneState", &PlayerPlanes::ChangePlaneState);
    r.Message("TrySetFly", &PlayerPlanes::TrySetFly);
    r.Message("TryStartRepair", &PlayerPlanes::TryStartRepair);
    r.Message("OnSwitchIsDefaultPlane", &PlayerPlanes::OnSwitchIsDefaultPlane);
    r.Message("SaveGameNow", &PlayerPlanes::SaveGameNow);
    r.Message("EndPlaneShop", &PlayerPlanes::EndPlaneShop);
    r.Message("ResetIsShop", &PlayerPlanes::ResetIsShop);
    r.Message("ShowNextShopPlane", &PlayerPlanes::ShowNextShopPlane);
    r.Message("ShowPrewShopPlane", &PlayerPlanes::ShowPrewShopPlane);
    r.Message("TryPurchasePlane", &PlayerPlanes::TryPurchasePlane);
    r.Message("Loadout", &PlayerPlanes::Loadout);
    r.Message("PrintStats", &PlayerPlanes::PrintStats);
}

namespace {
int32_t GetPlaneUpgradeLevel(const PlayerPlane* pp, eUpgrade u) { return pp ? pp->GetUpgrade(static_cast<int>(u)) : 0; }
// Round half to even, as the percentages are shown.
int RoundEven(double v) { return static_cast<int>(std::nearbyint(v)); }
}  // namespace

// ---- statics ----

std::shared_ptr<Template> PlayerPlanes::GetShopPlane(int i) {
    // Null stands both for an index outside the list and for a slot whose id is empty or has no
    // template.
    return i >= 0 && i < GetShopPlanesCount() ? plane[static_cast<size_t>(i)] : nullptr;
}

void PlayerPlanes::LoadPlane(const Template* t) {
    Log::Info("LoadPlane " + (t ? t->name() : std::string("none")));
    PlayerPlanes* s = instance.get();
    if (!s || !t) return;
    // Searched from the end, so with two planes of one template the later one is shown; with no
    // match the screen stays as it is.
    for (int i = Player::GetPlanesCount() - 1; i >= 0; --i) {
        const PlayerPlane* p = Player::planes[static_cast<size_t>(i)].get();
        if (p && p->templateID == t->name()) {
            s->pIndex = i;
            s->LoadPlayerPlane();
            return;
        }
    }
}

void PlayerPlanes::LoadPlane(int i) {
    Log::Info("LoadPlane " + std::to_string(i));
    PlayerPlanes* s = instance.get();
    if (!s) return;
    s->pIndex = i;
    s->LoadPlayerPlane();
}

PlaneBody* PlayerPlanes::PreviewPlane(const std::shared_ptr<PlayerPlane>& pp, int32_t decalResolution) {
    auto t = pp ? pp->GetTemplate() : nullptr;
    GameObject* go = t ? t->Instantiate() : nullptr;
    PlaneBody* body = go ? go->GetComponent<PlaneBody>() : nullptr;
    if (!body) return nullptr;
    body->SetPlayerPlane(pp);
    // Written into the plane's own colour setup, so the resolution outlasts the preview. It and
    // the plane link are set before the painting that follows.
    if (pp->colorSetup) pp->colorSetup->texSize = decalResolution;
    body->ApplyPainting(0);
    return body;
}

void PlayerPlanes::PrintState() {
    if (PlayerPlanes* s = instance.get()) s->PrintName();
}

bool PlayerPlanes::IsFreePlanePurchaseNow(int price) {
    (void)price;  // the tutorial's plane is free whatever it costs, or the tutorial could not go on
    // With two planes owned the offer still holds, and the third plane ends it.
    return Tutorial::GetStep() == 33 && Player::GetPlanesCount() < 3;
}

int PlayerPlanes::GetTutorialFreePlanePurchaseMaxPrice() {
    return Player::basicMode ? tutorialFreePlaneMaxPrice_basicMode : 150;
}

std::string PlayerPlanes::GetLoadoutMissileTypeName(eMissileModel m) {
    switch (MissileManager::GetMissileType(m)) {
        case eMissileType::rocket_unguided: return Trl::Get("tRocketGround");
        case eMissileType::rocket_guided_air: return Trl::Get("tRocketGuidedAir");
        case eMissileType::rocket_guided_vehicle: return Trl::Get("tRocketGuidedGround");
        case eMissileType::rocket_guided_ship: return Trl::Get("tRocketGuidedShip");
        case eMissileType::bomb_gravity: return Trl::Get("tBomb");
        case eMissileType::bomb_gliding: return Trl::Get("tGlidingBomb");
        default: return Trl::Get("tRocket");
    }
}

void PlayerPlanes::BasicMode_UpdateBuildingsForNewPlane(const std::string& templateId) {
    (void)templateId;
    if (!Player::basicMode) return;
    // Each building still under the limit is upgraded once. The room for planes depends on the
    // number of hangars, so TryPurchasePlane calls this before it checks for room.
    for (eBuilding b : {eBuilding::hangar, eBuilding::fuelTank, eBuilding::barracks})
        if (Player::GetBuildingsCount(b) < Player::kMaxBuildings) Player::UpgradeStructure(b);
}

void PlayerPlanes::ReadRemoteConfig() {
    if (GameConfig::HaveConfigValue("tutorialFreePlaneMaxPrice_basicMode")) {
        const int v = GameConfig::GetConfigValueAsInt("tutorialFreePlaneMaxPrice_basicMode");
        if (v >= 0) tutorialFreePlaneMaxPrice_basicMode = v;
        else Log::Error("Remote config: tutorialFreePlaneMaxPrice_basicMode " + std::to_string(v) + " is negative; the default stays");
    }
    // Pairs each key with the static it may replace, so the three share one check. A missing key
    // or a refused value leaves the current factor alone.
    struct Key {
        const char* name;
        float* value;
    };
    for (const Key& k : {Key{"priceMultiply1_basicMode", &priceMultiply1_basicMode},
                         Key{"priceMultiply2_basicMode", &priceMultiply2_basicMode},
                         Key{"priceMultiply3_basicMode", &priceMultiply3_basicMode}}) {
        if (!GameConfig::HaveConfigValue(k.name)) continue;
        const float v = GameConfig::GetConfigValueAsFloat(k.name);
        // Only a finite factor in (0, 10] keeps every price a sensible positive number.
        if (std::isfinite(v) && v > 0.0f && v <= 10.0f) *k.value = v;
        else Log::Error(std::string("Remote config: ") + k.name + " is not a factor in (0, 10]; the default stays");
    }
}

// Builds one line per figure, with blank lines between groups. The lines must match those of
// GetPlaneParamLabels, which drops climb and fuel under the same condition. A null plane gives the
// figures without upgrades.
std::string PlayerPlanes::GetPlaneParamText(PlaneBody* body, const PlayerPlane* pp) {
    Hull* hull = body ? body->GetComponent<Hull>() : nullptr;
    if (!hull) return "";
    const int engine = GetPlaneUpgradeLevel(pp, eUpgrade::enginePower);
    const int speed = static_cast<int>(static_cast<float>(body->GetMaxSpeedDisplay()) * 3.6f);
    // Each engine level adds 3 degrees of climb. The lines below work alike: a radar range of 8000
    // at level 2 shows 8400.
    const int climb = static_cast<int>(body->GetClimbAngle()) + 3 * engine;
    const int turn = body->GetTurnSpeed() + 2 * GetPlaneUpgradeLevel(pp, eUpgrade::handling);
    const int radar = body->GetRadarRange() + 200 * GetPlaneUpgradeLevel(pp, eUpgrade::radarRange);
    // The 10 equals PlayerPlane::kArmorHP and has to follow it, or the shown maximum would differ
    // from GetMaxHP.
    const int maxHP = hull->maxHP + 10 * GetPlaneUpgradeLevel(pp, eUpgrade::armor);
    // A plane short of hit points shows both values, such as "85/130", and a whole one only "130".
    const std::string hp = pp && pp->HP < maxHP ? std::to_string(pp->HP) + "/" + std::to_string(maxHP) : std::to_string(maxHP);
    std::string gun = "20";
    if (const Cannon* c = body->cannon.get()) {
        switch (c->missileModel) {
            case eMissileModel::bullet_light_7_64mm: gun = "7.64mm"; break;
            case eMissileModel::bullet_med_20mm: gun = "20mm"; break;
            case eMissileModel::bullet_heavy_30mm: gun = "30mm"; break;
            case eMissileModel::bullet_heavy_25mm: gun = "25mm"; break;
            case eMissileModel::bullet_heavy_27mm: gun = "27mm"; break;
            default: gun = "20"; break;
        }
        if (c->barrel.size() > 1) gun = std::to_string(c->barrel.size()) + "x " + gun;
    }
    const int fuel = pp ? pp->GetFuel() : body->fuelUsage;
    std::string s = std::to_string(speed) + "km/h\n";
    if (Player::advancedMode) s += std::to_string(climb) + "°\n";
    s += std::to_string(turn) + "°/s\n" + hp + "\n\n" + gun + "\n" + std::to_string(radar) + "m\n\n";
    if (Player::advancedMode) s += std::to_string(fuel) + "\n";
    return s;
}

std::string PlayerPlanes::GetPlaneParamLabels() {
    std::string s = Trl::Get("tPlaneParams");
    if (Player::advancedMode) return s;
    // Basic mode shows neither climb (the second line) nor fuel (the last).
    const size_t first = s.find('\n');
    // Removes the second line with its line break: for lines A, B, C, D the breaks sit at 1 and 3,
    // so two characters go from position 2, and A, C, D are left.
    if (first != std::string::npos) {
        const size_t second = s.find('\n', first + 1);
        if (second != std::string::npos) s.erase(first + 1, second - first);
    }
    // Cuts from the last break on, leaving A and C. The translated text must not end in a line
    // break, or only that break would go.
    const size_t last = s.rfind('\n');
    if (last != std::string::npos) s.erase(last);
    return s;
}

std::string PlayerPlanes::GetPlaneUpgradeProgress(const PlayerPlane* pp) {
    if (!pp) return "0%";
    int sum = 0, count = 0;
    for (int u : UpgradesListWindow::order) {
        // The number past the six upgrades is the crew level, which counts only in basic mode.
        if (u == static_cast<int>(eUpgrade::num) && !Player::basicMode) continue;
        sum += pp->GetUpgrade(u);
        count += PlayerPlane::maxUpgrade;
    }
    // Share of the highest possible total: with six slots counted that is 30, and 4 levels give
    // 13.3, shown as 13%. With nothing counted the result is 0 instead of a division by zero.
    return std::to_string(count ? RoundEven(sum * 100.0 / count) : 0) + "%";
}

// ---- the screen ----

void PlayerPlanes::Awake() { instance = Handle<PlayerPlanes>(this); }

void PlayerPlanes::Start() { StartRoutine(StartYielded()); }

void PlayerPlanes::OnDestroy() {
    if (playerPlane) AirplaneMaterialManager::Dispose(*playerPlane);
    // Another screen may have put itself here in the meantime; only the current holder clears the
    // handle.
    if (instance.get() == this) instance = {};
}

// Runs across several frames; the loadout buttons do not exist at first, and Update ignores input
// until the end is reached.
Routine PlayerPlanes::StartYielded() {
    instance = Handle<PlayerPlanes>(this);
    // PrintName recolours this text, so the original colour is kept for putting it back.
    if (tmState) tmStateColorOrg = tmState->color();
    AirplaneMaterialManager::ReleaseAll();
    ReadRemoteConfig();
    const std::vector<std::string>* list = &planeEN;
    switch (Player::nation) {
        case eNation::us: list = &planeUS; break;
        case eNation::rus: list = &planeRUS; break;
        case eNation::ger: list = &planeGER; break;
        case eNation::jap: list = &planeJAP; break;
        default: break;
    }
    plane.clear();
    // An empty id keeps its place as a null, so positions match the configured list.
    for (const std::string& id : *list) plane.push_back(id.empty() ? nullptr : PlayerPlane::GetTemplate(id));
    co_await WaitFrames(2);
    shopTemplates = plane;
    if (PlaneBaseLoadoutItem* t = loadoutButton.get()) {
        Transform* tt = t->transform();
        // The second button serves only to give the spacing. If it lies 1.5 below the first, the
        // copy with i = 2 lands 3 below; without it the step is one unit down.
        const Vector3 step = loadoutButtonNext ? loadoutButtonNext->transform()->localPosition() - tt->localPosition() : Vector3(0, -1, 0);
        for (int i = 0; i < kLoadoutButtons; ++i) {
            GameObject* copy = GameObject::Instantiate(t->gameObject(), tt->parent());
            // Numbered by the loadout entry it shows, so a run can pick one.
            copy->SetName(t->gameObject()->name() + std::to_string(i));
            copy->transform()->SetLocalPosition(tt->localPosition() + step * static_cast<float>(i));
            copy->transform()->SetLocalRotation(tt->localRotation());
            copy->SetActive(false);
            bombButtons[static_cast<size_t>(i)] = Handle<PlaneBaseLoadoutItem>(copy->GetComponent<PlaneBaseLoadoutItem>());
        }
        t->gameObject()->SetActive(false);
        if (loadoutButtonNext) loadoutButtonNext->gameObject()->SetActive(false);
    }
    // LayoutLoadout works from these originals each time; working from the current values would
    // shrink the background further with each plane shown.
    if (loadoutBkg) {
        loadoutBkgPos = loadoutBkg->localPosition();
        loadoutBkgScale = loadoutBkg->localScale();
    }
    co_await NextFrame();
    started_ = true;
    if (!Player::communityMode) LoadPlayerPlane();
}

void PlayerPlanes::DestroyModel() {
    if (GameObject* g = currentPlane.get()) Object::Destroy(g);
    currentPlane = {};
    planeBody = {};
}

void PlayerPlanes::PlaceModel(const std::shared_ptr<Template>& t) {
    DestroyModel();
    // The old model is already dismissed here, so a missing template leaves the hangar empty.
    if (!t) return;
    GameObject* go = hangarPos ? t->Instantiate(hangarPos->position(), hangarPos->rotation()) : t->Instantiate();
    currentPlane = Handle<GameObject>(go);
    planeBody = Handle<PlaneBody>(go ? go->GetComponent<PlaneBody>() : nullptr);
}

void PlayerPlanes::LoadPlayerPlane() {
    if (currentPlane) {
        // The outgoing plane's paint material is released while playerPlane still points to that
        // plane.
        if (playerPlane) AirplaneMaterialManager::Dispose(*playerPlane);
        DestroyModel();
    }
    const int n = Player::GetPlanesCount();
    if (n == 0) return;
    // Wraps in both directions, since % alone keeps the sign in C++. With three planes, -1 gives 2
    // and 3 gives 0, so callers may pass an index outside the list.
    pIndex = ((pIndex % n) + n) % n;
    playerPlane = Player::planes[static_cast<size_t>(pIndex)];
    if (!playerPlane) return;
    PlaceModel(playerPlane->GetTemplate());
    Log::Info("playerPlane.colorID =" + std::to_string(playerPlane->colorID));
    Log::Info("PPs ColorID " + std::to_string(playerPlane->colorID) + " csetup :" +
              (playerPlane->colorSetup ? playerPlane->colorSetup->GetSaveString() : std::string("none")));
    if (PlaneBody* b = planeBody.get()) {
        b->SetPlayerPlane(playerPlane);
        b->ApplyPainting(ColorsList::res);
    }
    PrintStats();
    PrintName();
    StartRoutine(SetHPLater(playerPlane->HP));
}

Routine PlayerPlanes::SetHPLater(int hp) {
    // Taken before the wait: if the player moves on within that frame, the hit points go to the
    // old body or nowhere, not to the next plane.
    const Handle<PlaneBody> body = planeBody;
    co_await NextFrame();
    if (PlaneBody* b = body.get())
        if (Hull* h = b->GetComponent<Hull>()) h->HP = hp;
}

void PlayerPlanes::PrintStats() {
    PlaneBody* b = planeBody.get();
    const PlayerPlane* pp = inShop ? nullptr : playerPlane.get();
    SetText(paramsTM, GetPlaneParamText(b, pp));
    SetText(paramsListTM, GetPlaneParamLabels());
    SetText(upgradeProgressTM, inShop ? "" : GetPlaneUpgradeProgress(pp));
    LayoutLoadout();
}

void PlayerPlanes::LayoutLoadout() {
    // Everything is hidden first, since the previous plane may have had more entries.
    for (auto& b : bombButtons) if (b) b->gameObject()->SetActive(false);
    if (loadoutBkg) loadoutBkg->gameObject()->SetActive(false);
    PlaneBody* body = planeBody.get();
    const AmmoLoadout* lo = body ? body->GetComponent<AmmoLoadout>() : nullptr;
    if (!lo || lo->loadout.empty()) return;
    const int entries = std::min<int>(kLoadoutButtons, static_cast<int>(lo->loadout.size()));
    for (int i = 0; i < entries; ++i) {
        PlaneBaseLoadoutItem* item = bombButtons[static_cast<size_t>(i)].get();
        if (!item) continue;
        const auto& e = lo->loadout[static_cast<size_t>(i)];
        item->gameObject()->SetActive(true);
        // A mixed entry shows bombs and rockets on two lines and no details; an entry with one
        // kind shows that kind's details instead.
        if (e.bombs > 0 && e.rockets > 0) {
            SetText(item->name1, "<b>" + std::to_string(e.bombs) + "x</b> " + GetLoadoutMissileTypeName(e.bombModel));
            SetText(item->name2, "<b>" + std::to_string(e.rockets) + "x</b> " + GetLoadoutMissileTypeName(e.rocketModel));
            Show(item->details1, false);
            Show(item->icon2, true);
            Show(item->name2, true);
        } else {
            const eMissileModel m = e.bombs <= 0 ? e.rocketModel : e.bombModel;
            const int count = e.bombs > 0 ? e.bombs : e.rockets;
            SetText(item->name1, "<b>" + std::to_string(count) + "x</b> " + GetLoadoutMissileTypeName(m));
            Show(item->details1, true);
            SetText(item->details1, Trl::Get("tMissile_" + std::to_string(static_cast<int>(m))));
            Show(item->icon2, false);
            Show(item->name2, false);
        }
        // The button carries its entry's index, the same numbering that loadoutID uses.
        item->param = i;
        item->clickEnabled = !inShop;
    }
    if (GameObject* sel = loadoutButtonSelection.get()) {
        sel->SetActive(!inShop);
        // A stored loadout may lie outside this template's list: 7 with three entries marks the
        // last one, 2.
        const int at = playerPlane ? std::clamp(playerPlane->loadoutID, 0, entries - 1) : 0;
        if (!inShop && bombButtons[static_cast<size_t>(at)]) {
            Vector3 p = bombButtons[static_cast<size_t>(at)]->transform()->position();
            p.z -= 0.2f;
            sel->transform()->SetPosition(p);
        }
    }
    if (Transform* bkg = loadoutBkg.get()) {
        bkg->gameObject()->SetActive(true);
        // Height to give up for the unused buttons. With a size of 2 and three unused, the scale
        // drops by 6 and the position rises by 3, half as much, so that the upper edge of a
        // centred shape stays put.
        const float c = loadoutBkgOneSize * static_cast<float>(kLoadoutButtons - entries);
        bkg->SetLocalPosition(loadoutBkgPos + Vector3(0, c / 2, 0));
        bkg->SetLocalScale(Vector3(loadoutBkgScale.x, loadoutBkgScale.y - c, loadoutBkgScale.z));
        bkg->gameObject()->SendMessage("Calculate");
    }
}

void PlayerPlanes::PrintName() {
    PlaneBody* b = planeBody.get();
    if (b) {
        SetText(tm, b->GetPlaneName());
        Show(buttonInfo, Trl::HasTranslated(b->myName + "_D"));
    }
    if (inShop || !playerPlane) return;
    const PlayerPlane& p = *playerPlane;
    const bool damaged = p.state == static_cast<int>(ePlaneState::damaged);
    const bool crewed = p.HasPilots();
    if (damaged) {
        Show(tmState, false);
        Show(tmStateLeft, true);
        SetText(tmStateLeft, Trl::Get("tRepairCTA"));
        Show(tmPriceRepair, true);
        SetText(tmPriceRepair, std::to_string(p.RepairCost()));
    } else {
        Show(tmStateLeft, false);
        Show(tmPriceRepair, false);
        Show(tmState, true);
        SetText(tmState, Trl::Get(crewed ? "tChangeStatusCTA" : "tAssignCrewCTA"));
    }
    // Picks the single status mark to show: 2 damaged, 3 with an empty seat, otherwise 0 in
    // reserve or 1 set to fly. Damage goes first, even if a seat is empty.
    const size_t k = damaged ? 2 : crewed ? static_cast<size_t>(std::clamp(p.state, 0, 1)) : 3;
    for (size_t i = 0; i < statuses.size(); ++i) Show(statuses[i], i == k);
    if (TextMesh* t = tmState.get())
        t->SetColor(crewed && !damaged ? tmStateColorOrg : Color(1, 0.4f, 95.0f / 255.0f, 1));
    if (CloudSave_Checkbox* cb = checkboxDefaultPlane.get()) {
        // The box can be used only for a crewed plane set to fly, and not before tutorial step
        // 100. Otherwise it is shown unchecked, while isDefaultPlane itself is left alone.
        const bool can = p.state == static_cast<int>(ePlaneState::fly) && crewed && Tutorial::GetStep() >= 100;
        cb->SetChecked(can && p.isDefaultPlane);
        cb->SetEnabled(can);
    }
}

// ---- owned planes ----

void PlayerPlanes::ShowNextPlane() {
    const int n = Player::GetPlanesCount();
    pIndex = n > 0 ? (pIndex + 1) % n : pIndex + 1;
    LoadPlayerPlane();
}

void PlayerPlanes::ShowPrewPlane() {
    pIndex = pIndex <= 0 ? Player::GetPlanesCount() - 1 : pIndex - 1;
    LoadPlayerPlane();
}

void PlayerPlanes::ShowNextReadyToFlyPlane(int direction) {
    const int n = Player::GetPlanesCount();
    const int start = pIndex;
    int i = pIndex;
    // At most one lap. The last step comes back to the starting plane, so a lone ready plane is
    // found again and reloaded.
    for (int k = 0; k < n; ++k) {
        i += direction;
        if (i >= n) i = 0;
        if (i < 0) i = n - 1;
        const PlayerPlane* p = Player::planes[static_cast<size_t>(i)].get();
        if (p && p->state == static_cast<int>(ePlaneState::fly) && p->HasPilots()) {
            pIndex = i;
            LoadPlayerPlane();
            return;
        }
    }
    pIndex = start;
}

// One order with three meanings, chosen by state. A damaged plane needs two calls to fly: the
// repair leaves it in reserve, and the next call sets it to fly. The name is printed afterwards in
// each case, so a refusal refreshes the status as well.
void PlayerPlanes::ChangePlaneState() {
    if (!playerPlane) return;
    PlayerPlane& p = *playerPlane;
    if (p.state == static_cast<int>(ePlaneState::damaged)) {
        TryStartRepair();
    } else if (p.state == static_cast<int>(ePlaneState::fly)) {
        p.state = static_cast<int>(ePlaneState::stayInBase);
        p.isDefaultPlane = false;
    } else {
        TrySetFly();
    }
    PrintName();
}

void PlayerPlanes::TrySetFly() {
    if (!playerPlane) return;
    PlayerPlane& p = *playerPlane;
    if (!p.HasPilots()) {
        MessageBox::Show("t_NoPilots");
        return;
    }
    // Set to fly before the fuel is compared, then put back in reserve if it falls short: 120
    // needed with 100 stored leaves 20 missing.
    p.state = static_cast<int>(ePlaneState::fly);
    if (Player::advancedMode) {
        const int missing = Player::GetFuelAmountForPlanes() - Player::GetFuel();
        if (missing > 0) {
            MessageBox::ShowMechanicTranslated(Trl::GetFormat("t_MechanicNoFuelForPlane", missing), "t_MechanicNoFuelForPlane");
            p.state = static_cast<int>(ePlaneState::stayInBase);
        }
    }
}

void PlayerPlanes::TryStartRepair() {
    if (!playerPlane) return;
    PlayerPlane& p = *playerPlane;
    if (!Player::HasFreeWorkshops()) {
        MessageBox::ShowMechanic("t_NoFreeWorkshops");
        return;
    }
    // Read before FinishRepair, which restores the hit points the price is based on.
    const int cost = p.RepairCost();
    if (Player::GetSilver() < cost) {
        MessageBox::ShowMechanic("t_NoSilverForRepairs");
        return;
    }
    Player::AddSilver(-cost);
    ++Player::repairsDone;
    p.FinishRepair();
    MessageBox::ShowMechanic("t_MechanicPlaneRepaired");
    Radio::Message(eRadio::planeRepaired);
    if (GameObject* g = currentPlane.get()) g->SendMessage("RepairHull");
}

void PlayerPlanes::OnSwitchIsDefaultPlane() {
    if (!playerPlane) return;
    if (!playerPlane->isDefaultPlane) {
        // Clearing the flag on all planes first keeps at most one default. Switching the current
        // one off leaves none.
        for (auto& p : Player::planes)
            if (p) p->isDefaultPlane = false;
        playerPlane->isDefaultPlane = true;
    } else {
        playerPlane->isDefaultPlane = false;
    }
    PrintName();
}

void PlayerPlanes::SaveGameNow() { Player::Save(); }

void PlayerPlanes::Loadout(int index) {
    if (!playerPlane) return;
    // The radio speaks only on a real change. The choice is then stored before the body loads its
    // ammunition, and PrintStats moves the marker.
    if (index != playerPlane->loadoutID) Radio::Message(eRadio::bombsLoaded);
    playerPlane->loadoutID = index;
    if (PlaneBody* b = planeBody.get()) b->LoadAmmo();
    PrintStats();
}

// ---- shop ----

void PlayerPlanes::StartPlaneShop(const Template* t) {
    // Set before loading, since the printing done there reads it. A template that is not in the
    // list opens the shop at the first slot.
    inShop = true;
    sIndex = 0;
    for (int i = 0; i < GetShopPlanesCount(); ++i)
        if (plane[static_cast<size_t>(i)].get() == t) {
            sIndex = i;
            break;
        }
    LoadShopPlane();
}

void PlayerPlanes::EndPlaneShop() {
    if (!inShop) return;
    inShop = false;
    pIndex = Player::GetPlanesCount() - 1;
    LoadPlayerPlane();
}

void PlayerPlanes::LoadShopPlane() {
    PlaceModel(GetShopPlane(sIndex));
    PlaneBody* b = planeBody.get();
    PrintName();
    const int price = b ? b->GetPrice() : 0;
    if (IsFreePlanePurchaseNow(price)) {
        Show(buttonFreePurchase, true);
        Show(buttonPurchase, false);
    } else {
        Show(buttonPurchase, true);
        // State 1 is for too little gold; having exactly the price is enough.
        if (buttonPurchase) buttonPurchase->SendMessage("SetVisualState", Player::GetGold() < price ? 1 : 0);
        Show(buttonFreePurchase, false);
        SetText(tmP, std::to_string(price));
    }
    SetText(paramsTM, GetPlaneParamText(b, nullptr));
    SetText(paramsListTM, GetPlaneParamLabels());
    SetText(upgradeProgressTM, "");
    LayoutLoadout();
}

void PlayerPlanes::StepShop(int direction) {
    const int n = GetShopPlanesCount();
    if (n == 0) return;
    // At most one lap: a list whose planes are all owned keeps the selection.
    int i = sIndex;
    for (int k = 0; k < n; ++k) {
        // Wraps both ways: from 0 of 5, one step back gives 4. Owned planes and empty slots are
        // passed over.
        i = ((i + direction) % n + n) % n;
        const auto& t = plane[static_cast<size_t>(i)];
        if (t && !Player::GetPlayerPlane(t.get())) {
            sIndex = i;
            break;
        }
    }
    LoadShopPlane();
}

void PlayerPlanes::ShowNextShopPlane() {
    // Outside the shop the same call steps through the owned planes, which lets Update use one
    // pair of calls for both views.
    if (!inShop) return ShowNextPlane();
    StepShop(1);
}

void PlayerPlanes::ShowPrewShopPlane() {
    if (!inShop) return ShowPrewPlane();
    StepShop(-1);
}

void PlayerPlanes::TryPurchasePlane() {
    PlaneBody* b = planeBody.get();
    if (!b) return;
    PrintName();
    const int price = b->GetPrice();
    // Kept in a local: adding the plane changes the count the offer depends on, and the tutorial
    // call below still needs the answer.
    const bool free = IsFreePlanePurchaseNow(price);
    if (!free && Player::GetGold() < price) {
        MessageBox::Show("t_NotEnoughGoldToBuyPlane");
        return;
    }
    // The model's object name serves as the template id, so it has to equal that id.
    const std::string id = b->gameObject()->name();
    if (Player::basicMode) BasicMode_UpdateBuildingsForNewPlane(id);
    // With 2 planes to a hangar and 3 hangars, a sixth plane fits and a seventh is refused. Gold
    // is taken only past this check, so a refusal costs none.
    if (Player::GetPlanesCount() < Player::planesInHangar * Player::GetBuildingsCount(eBuilding::hangar)) {
        if (!free) Player::AddGold(-price);
        auto p = std::make_shared<PlayerPlane>();
        p->templateID = id;
        // The template id must be set by now, because seats and hit points are looked up through
        // it.
        p->InitPilots();
        if (Player::basicMode) p->FillAllPilots(false);
        p->InitUpgrades();
        p->InitHP();
        Player::AddPlayerPlane(p);
        playerPlane = p;
        // At this tutorial step the plane starts in reserve and no message is shown; otherwise it
        // keeps its initial state, set to fly.
        if (Tutorial::GetStep() == 33) {
            p->state = static_cast<int>(ePlaneState::stayInBase);
        } else {
            const char* key = Player::basicMode ? "t_PlanePurchased_basicMode" : "t_PlanePurchased";
            MessageBox::ShowTranslated(Trl::GetFormat(key, p->GetPlaneName()), key);
        }
        Radio::Message(eRadio::planePurchased);
        if (free) Tutorial::AfterPurchasedFreePlane();
        // Comes after the payment, the new plane and the tutorial call, so the save is made with
        // all of them done.
        Player::Save();
    } else {
        MessageBox::Show("t_NotEnoughHangars");
    }
    // Back to the planes view, bought or not.
    if (BaseMenu* m = BaseMenu::instance.get())
        if (GameObject* planes = m->menuButtonPlanes.get()) planes->SendMessage("Click");
}

void PlayerPlanes::Update() {
    // Nothing happens before the start routine is done or while the plane's name text is hidden.
    if (!started_ || !tm || !tm->gameObject()->activeInHierarchy()) return;
    if (ControllerInput::HaveUIInputFromJoystick()) return;
    if (ControllerInput::GetUIActionPrev()) ShowPrewShopPlane();
    else if (ControllerInput::GetUIActionNext()) ShowNextShopPlane();
}
