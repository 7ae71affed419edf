/*
 * Prints the row of one building kind and sells the next building. Print refreshes texts, button
 * and bar, while Update only lets SetButtonLook follow the paying currency. Build checks the limit
 * and the funds, pays, upgrades and saves; then it prints the row again, has the registry show the
 * new building and sends PrintCosts upwards.
 */
#include "career/BuildingTag.h"

#include <algorithm>
#include <string>

#include "career/BaseStructures.h"
#include "career/Player.h"
#include "core/localization/Trl.h"
#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/scroll/MUI_ClippedScroll.h"

ZEL_REGISTER(BuildingTag) {
    // "type" names the component in scene data.
    r.Field("buildingType", &BuildingTag::type);
    r.Field("tmN", &BuildingTag::tmN);
    r.Field("tmP", &BuildingTag::tmP);
    r.Field("btn", &BuildingTag::btn);
    r.Field("progress", &BuildingTag::progress);
    r.Field("progressMediumFuel", &BuildingTag::progressMediumFuel);
    r.Field("progressLowFuel", &BuildingTag::progressLowFuel);
    r.Field("textCapacity", &BuildingTag::textCapacity);
    r.Field("price", &BuildingTag::price);
    r.Field("useGold", &BuildingTag::useGold);
    r.Message("Build", &BuildingTag::Build);
}

namespace {

std::string KindName(eBuilding k) { return Trl::Get("tBuilding_" + std::to_string(static_cast<int>(k))); }

/// Shows or hides a bar; true when that changed its visibility.
bool ShowBar(eng::Renderer* r, bool on) {
    if (!r) return false;
    eng::GameObject* go = r->gameObject();
    const bool changed = go->activeSelf() != on;
    go->SetActive(on);
    return changed;
}

void SetProgress(eng::Renderer* r, float x) {
    if (eng::Material* m = r ? r->material() : nullptr) m->SetFloat("_progress", x);
}

}  // namespace

void BuildingTag::UseAndCapacity(eBuilding kind, int32_t& use, int32_t& capacity) {
    const int32_t owned = Player::GetBuildingsCount(kind);
    // Both results are set on every path: no owned building, or a kind without a case below, gives
    // 0 and 0, which Print turns into an empty bar.
    use = capacity = 0;
    if (owned <= 0) return;
    switch (kind) {
        case eBuilding::hangar: use = Player::GetPlanesCount(), capacity = Player::planesInHangar * owned; break;
        case eBuilding::workshop: use = Player::repairsDone, capacity = owned; break;
        case eBuilding::barracks: use = Player::GetPilotsCount(), capacity = Player::pilotsInBarrack * owned; break;
        // Fuel capacity comes from FuelStorage() and not from a fixed amount times the owned
        // count.
        case eBuilding::fuelTank: use = Player::GetFuel(), capacity = Player::FuelStorage(); break;
        default: break;
    }
}

int32_t BuildingTag::Price() const {
    const int32_t owned = Player::GetBuildingsCount(type);
    const int32_t skill = std::clamp(Player::Skill(eSkills::raiseStructureCosts), 0, Player::kMaxSkill);
    // With a base price of 50, 3 buildings owned and skill 2 this is 8 / 5 × 50 × 90 / 100 = 72.
    const float p = static_cast<float>(owned + 5) / 5.0f * static_cast<float>(price) *
                    static_cast<float>(100 - 5 * skill) / 100.0f;
    // The upper bound keeps the cast within int32_t, which ends near 2.147e9. The cast drops any
    // fraction.
    return static_cast<int32_t>(std::clamp(p, 0.0f, 2.0e9f));
}

void BuildingTag::Print() {
    const int32_t owned = Player::GetBuildingsCount(type);
    bool canBuild = owned < Player::kMaxBuildings;
    std::string n;
    if (type == eBuilding::aa) {
        // Only as many sites as the location holds can be bought; the print never lowers the career's count.
        const int32_t total = BaseStructures::GetTotalBuildingsCount(eBuilding::aa);
        // Owning 6 with 4 sites in the location prints 4/4 and hides the button.
        n = std::to_string(std::min(owned, total)) + "/" + std::to_string(total) + "x " + KindName(type);
        canBuild = canBuild && owned < total;
    } else {
        n = std::to_string(owned) + "x " + KindName(type);
    }
    if (eng::TextMesh* t = tmN.get()) {
        t->SetText(n);
        t->gameObject()->SendMessage("TextChanged");
    }
    if (eng::GameObject* b = btn.get()) b->SetActive(canBuild);
    if (eng::TextMesh* t = tmP.get()) t->SetText(std::to_string(Price()));
    // The price may have moved while the currency stood still, so the look is set again
    // regardless. This comes after SetActive, because SetButtonLook skips an inactive button.
    lastRes = -1;
    SetButtonLook();

    int32_t use = 0, capacity = 0;
    UseAndCapacity(type, use, capacity);
    if (eng::TextMesh* t = textCapacity.get())
        t->SetText(Trl::GetFormat(type == eBuilding::fuelTank ? "tOverviewFuelCapacityFormat" : "tOverviewCapacityFormat",
                                  use, capacity));
    // No building of the kind: an empty bar, not 0 / 0.
    PrintBars(capacity > 0 ? static_cast<float>(use) / static_cast<float>(capacity) : 0.0f);
}

void BuildingTag::PrintBars(float x) {
    eng::Renderer* normal = progress.get();
    if (!normal) return;
    eng::Renderer* medium = progressMediumFuel.get();
    eng::Renderer* low = progressLowFuel.get();
    if (type != eBuilding::fuelTank || !medium || !low) {
        SetProgress(normal, x);
        return;
    }
    // A fill of 0.1 still shows the low bar and 0.3 the medium one; anything above 0.3 shows the
    // normal bar. Kinds other than fuel, or a row lacking one of the extra bars, use the normal
    // bar alone.
    eng::Renderer* shown = x <= 0.1f ? low : x <= 0.3f ? medium : normal;
    bool changed = false;
    // ShowBar stands left of the || so that it runs for each bar; the other way round, the first
    // change would leave the remaining bars as they were.
    for (eng::Renderer* r : {normal, medium, low}) changed = ShowBar(r, r == shown) || changed;
    SetProgress(shown, x);
    if (changed) MUI_ClippedScroll::ContentsChangedAround(gameObject());
}

void BuildingTag::SetButtonLook() {
    eng::GameObject* b = btn.get();
    if (!b || !b->activeSelf()) return;
    const int32_t res = useGold ? Player::GetGold() : Player::GetSilver();
    // Only the currency is compared, so code that changes the price has to set lastRes to -1, as
    // Print does.
    if (res == lastRes) return;
    lastRes = res;
    b->SendMessage("SetVisualState", res < Price() ? 1 : 0);
}

void BuildingTag::Update() { SetButtonLook(); }

void BuildingTag::Build() {
    if (Player::GetBuildingsCount(type) >= Player::kMaxBuildings) {
        MessageBox::Show("tBuildingLimitReached");
        return;
    }
    // Taken before the upgrade, since a higher owned count raises the price.
    const int32_t p = Price();
    if (useGold) {
        if (Player::GetGold() < p) return MessageBox::Show("t_NotEnoughGold");
        Player::AddGold(-p);
    } else {
        if (Player::GetSilver() < p) return MessageBox::Show("t_NoSilver");
        Player::AddSilver(-p);
    }
    Player::UpgradeStructure(type);
    Player::Save();
    eng::Log::Info("BuildingTag: built " + std::to_string(static_cast<int>(type)) + ", now " +
                   std::to_string(Player::GetBuildingsCount(type)));
    Print();
    BaseStructures::Apply();
    gameObject()->SendMessageUpwards("PrintCosts");
}

void BuildingTag::BasicMode_Build(eBuilding kind) {
    // Nothing is paid here, and the limit is enforced by the result of UpgradeStructure; a refused
    // build is neither saved nor shown.
    if (!Player::UpgradeStructure(kind)) {
        MessageBox::Show("tBuildingLimitReached");
        return;
    }
    Player::Save();
    BaseStructures::Apply();
}
