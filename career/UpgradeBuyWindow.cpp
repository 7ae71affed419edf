/*
 * Sells plane upgrades and pilot training, one level per click, and describes what a level gives.
 * SetUpgrade must come first: until then Fill does nothing. Start and OnEnable call Fill, which
 * takes the current plane and its model from PlayerPlanes and passes on to Print; Click calls Buy
 * and prints again on success. Update watches the gold and silver balances and refreshes just the
 * button's look. The pricing, Applies, Description and Buy are static, so they work without a row.
 */
#include "career/UpgradeBuyWindow.h"

#include <cmath>

#include "career/Pilot.h"
#include "career/Player.h"
#include "career/PlayerPlane.h"
#include "career/PlayerPlanes.h"
#include "combat/damage/Hull.h"
#include "combat/guns/Cannon.h"
#include "combat/guns/Cannon20mm.h"
#include "combat/projectiles/MissileManager.h"
#include "core/audio/Radio.h"
#include "core/localization/Trl.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "flight/aircraft/PlaneBody.h"
#include "menus/Tutorial.h"
#include "ui/SceneUi.h"
#include "ui/dialogs/MessageBox.h"
#include "ui/scroll/MUI_ClippedScroll.h"
#include "ui/text/UppercaseText.h"

using namespace eng;
using sceneui::SetText;

ZEL_REGISTER(UpgradeBuyWindow) {
    r.Field("upgrade", &UpgradeBuyWindow::upgrade);
    r.Field("icon", &UpgradeBuyWindow::icon);
    r.Field("progress", &UpgradeBuyWindow::progress);
    r.Field("tm", &UpgradeBuyWindow::tm);
    r.Field("tmD", &UpgradeBuyWindow::tmD);
    r.Field("tmP", &UpgradeBuyWindow::tmP);
    r.Field("iconPriceGold", &UpgradeBuyWindow::iconPriceGold);
    r.Field("iconPriceSilver", &UpgradeBuyWindow::iconPriceSilver);
    r.Field("hangarWindow", &UpgradeBuyWindow::hangarWindow);
    r.Field("buyButton", &UpgradeBuyWindow::buyButton);
    r.Field("buyButtonText", &UpgradeBuyWindow::buyButtonText);
    r.Field("labelUpgradeComplete", &UpgradeBuyWindow::labelUpgradeComplete);
    r.Field("materials", &UpgradeBuyWindow::materials);
    r.Message("Click", &UpgradeBuyWindow::Click);
}

namespace {
// The crew row uses the number just past the real upgrades, so it shares the level, price and
// purchase code with them and needs its own branch for texts.
constexpr int kCrew = static_cast<int>(eUpgrade::num);

// Prefers the gun assigned on the body and searches the children when there is none. Applies and
// Description both use it, so the damage shown belongs to the gun that made the upgrade available.
Cannon* GunOf(PlaneBody* body) {
    if (!body) return nullptr;
    if (Cannon* c = body->cannon.get()) return c;
    return body->gameObject()->GetComponentInChildren<Cannon>(true);
}

void SetAlpha(Renderer* r, float a) {
    if (!r) return;
    if (Material* m = r->material()) {
        Color c = m->color();
        c.a = a;
        m->SetColor(c);
    }
}
}  // namespace

// Outside basic mode levels 0 to 2 are paid in silver and levels from 3 on in gold. Print, Buy and
// the button state all ask here, so the currency shown is the one charged.
bool UpgradeBuyWindow::UseGold(int level) { return Player::basicMode || level > 2; }

// Gives 50, 70 and 90 for levels 0, 1 and 2. The 0 above that is no free level: UseGold has
// switched to gold by then.
int UpgradeBuyWindow::PriceSilver(int level) { return level <= 2 ? 20 * level + 50 : 0; }

// Levels 3 and 4 cost 15 and 20. In basic mode the lower levels cost a tenth of the silver price,
// 5, 7 and 9; otherwise they give 0 and UseGold selects silver.
int UpgradeBuyWindow::PriceGold(int level) {
    if (level > 2) return 5 * level;
    return Player::basicMode ? PriceSilver(level) / 10 : 0;
}

// The 20 mm upgrade needs a Cannon20mm below the body, the damage upgrade needs any gun, and both
// fail on a null body. Other numbers, the crew included, are accepted even without a model.
bool UpgradeBuyWindow::Applies(int u, PlaneBody* body) {
    if (u == static_cast<int>(eUpgrade::cannonAmmp20mm))
        return body && body->gameObject()->GetComponentInChildren<Cannon20mm>(true);
    if (u == static_cast<int>(eUpgrade::cannonDamage)) return GunOf(body) != nullptr;
    return true;
}

std::string UpgradeBuyWindow::Description(int u, int level, PlaneBody* body, const PlayerPlane* pp) {
    if (u == kCrew) {
        std::string s;
        if (!pp) return s;
        const auto types = pp->GetPilotTypes();
        for (size_t seat = 0; seat < types.size(); ++seat) {
            const Pilot* p = Player::GetPilot(pp->GetPilotID(static_cast<int>(seat)));
            // An empty seat adds no lines; the others give a coloured name line and a skill line.
            if (!p) continue;
            // The seat's type serves as the skill index too, so each pilot is listed with the
            // skill that this seat calls for.
            const int skill = static_cast<int>(types[seat]);
            if (!s.empty()) s += "\n";
            s += "<color=#66FF84>" + UppercaseText::currentCultureInfo.ToUpper(const_cast<Pilot*>(p)->GetName()) + "</color>\n";
            s += Trl::GetFormat("tSkill_" + std::to_string(skill) + "_V", Pilot::GetSkillDisplayValue(skill, p->GetSkill(skill)));
        }
        return s;
    }
    const std::string n = std::to_string(u);
    // Basic mode has its own wording for some upgrades and falls back to the common text where
    // that key does not exist.
    std::string s = Player::basicMode && Trl::Has("tUpgradeD_" + n + "_basicMode") ? Trl::Get("tUpgradeD_" + n + "_basicMode")
                                                                                 : Trl::Get("tUpgradeD_" + n);
    s += "\n";
    Hull* hull = body ? body->GetComponent<Hull>() : nullptr;
    // Each case adds the level's bonus to the model's base value, and step must equal the bonus
    // per level used there. Armor at level 2 on a hull with 100 points reads 120, next +10. When
    // the needed part is absent, the description is returned without value lines.
    int value = 0, step = 0;
    std::string unit;
    switch (static_cast<eUpgrade>(u)) {
        case eUpgrade::enginePower:
            if (!body) return s;
            // The cast drops the fraction: a climb angle of 12.7 at level 2 makes 18.7 and shows
            // 18.
            value = static_cast<int>(body->GetClimbAngle() + 3.0f * static_cast<float>(level)), step = 3, unit = "°";
            break;
        case eUpgrade::radarRange:
            if (!body) return s;
            value = body->GetRadarRange() + 200 * level, step = 200, unit = "m";
            break;
        case eUpgrade::handling:
            if (!body) return s;
            value = body->GetTurnSpeed() + 2 * level, step = 2, unit = "°/s";
            break;
        case eUpgrade::armor:
            if (!hull) return s;
            value = hull->maxHP + 10 * level, step = 10;
            break;
        case eUpgrade::cannonDamage: {
            const Cannon* c = GunOf(body);
            if (!c) return s;
            // Rounds before the level is added. In the default rounding mode halves go to the even
            // number, so a damage of 12.5 at level 3 shows 12 + 3 = 15.
            value = static_cast<int>(std::nearbyint(MissileManager::GetDamage(c->missileModel) * c->damageMul)) + level, step = 1;
            break;
        }
        default: return s;
    }
    s += Trl::Get("tCurrentValue") + " " + std::to_string(value) + unit;
    // At level 5 nothing is left to buy, so the next-step line is dropped.
    if (level <= 4) s += "\n" + Trl::Get("tNextUpgrade") + " +" + std::to_string(step) + unit;
    return s;
}

bool UpgradeBuyWindow::Buy(int u, PlayerPlane& pp, PlaneBody* body) {
    const int level = pp.GetUpgrade(u);
    // Both refusals come before any payment, so a full or unsuitable plane costs nothing.
    if (level >= PlayerPlane::maxUpgrade || !Applies(u, body)) return false;
    if (UseGold(level)) {
        const int price = PriceGold(level);
        if (Player::GetGold() < price) {
            MessageBox::Show("t_NotEnoughGold");
            return false;
        }
        Player::AddGold(-price);
    } else {
        const int price = PriceSilver(level);
        // The tutorial's first upgrade is paid for by the game.
        if (Player::GetSilver() < price && Tutorial::GetStep() == 55) Player::AddSilver(price);
        // The tutorial grant above adds the whole price, not the shortfall: with 30 silver and a
        // price of 50 the player has 80 here and still 30 after paying.
        if (Player::GetSilver() < price) {
            MessageBox::Show("t_NoSilver");
            return false;
        }
        Player::AddSilver(-price);
    }
    pp.AddUpgrade(u);
    Radio::Message(eRadio::planeUpgraded);
    // Saved after both the payment and the new level, so the save holds the two together.
    Player::Save();
    return true;
}

// UpgradesListWindow calls SetUpgrade after Instantiate, so an OnEnable during the copying finds
// init false; Start then does the filling.
void UpgradeBuyWindow::Start() { Fill(); }

void UpgradeBuyWindow::OnEnable() { Fill(); }

void UpgradeBuyWindow::Fill() {
    if (!init) return;
    playerPlane = PlayerPlanes::playerPlane;
    if (!playerPlane) return;
    GameObject* model = PlayerPlanes::currentPlane.get();
    planeBody = Handle<PlaneBody>(model ? model->GetComponent<PlaneBody>() : nullptr);
    hull = Handle<Hull>(model ? model->GetComponent<Hull>() : nullptr);
    canon20mm = Handle<Cannon20mm>(model ? model->GetComponentInChildren<Cannon20mm>(true) : nullptr);
    Print();
}

void UpgradeBuyWindow::Print() {
    if (!playerPlane) return;
    const int level = playerPlane->GetUpgrade(upgrade);
    const bool can = playerPlane->CanUpgrade(upgrade);
    if (GameObject* b = buyButton.get()) b->SetActive(can);
    SetText(buyButtonText, Trl::Get(upgrade == kCrew ? "tTrainPilot" : "tBuyPlaneUpgrade"));
    if (GameObject* l = labelUpgradeComplete.get()) l->SetActive(!can);
    SetAlpha(progress.get(), static_cast<float>(level) * 0.2f);
    // matUpgr remembers the upgrade whose material is set, so reprints leave the icon alone. It
    // starts at -1, which lets the first valid upgrade through; one without an entry in materials
    // keeps the old icon.
    if (matUpgr != upgrade && icon && upgrade >= 0 && upgrade < static_cast<int>(materials.size())) {
        icon->SetSharedMaterial(materials[static_cast<size_t>(upgrade)]);
        matUpgr = upgrade;
    }
    SetText(tm, Trl::Get("tUpgrade_" + std::to_string(upgrade)));
    const bool gold = UseGold(level);
    SetText(tmP, std::to_string(gold ? PriceGold(level) : PriceSilver(level)));
    if (GameObject* g = iconPriceGold.get()) g->SetActive(gold);
    if (GameObject* g = iconPriceSilver.get()) g->SetActive(!gold);
    SetText(tmD, Description(upgrade, level, planeBody.get(), playerPlane.get()));
    // Must follow the button's SetActive above, as it returns early for an inactive button.
    UpdateButtonVisualState();
    // The description can change its number of lines, for example when the next-step line goes at
    // level 5, so the scroll is told.
    if (auto* s = gameObject()->GetComponentInParent<MUI_ClippedScroll>()) s->ContentsChanged();
}

void UpgradeBuyWindow::UpdateButtonVisualState() {
    GameObject* b = buyButton.get();
    if (!b || !b->activeSelf() || !playerPlane) return;
    lastGold = Player::GetGold();
    lastSilver = Player::GetSilver();
    const int level = playerPlane->GetUpgrade(upgrade);
    const bool gold = UseGold(level);
    // The tutorial exception covers silver alone, matching the grant in Buy; without it the button
    // would look unaffordable although the click succeeds.
    const bool cannot = gold ? lastGold < PriceGold(level) : lastSilver < PriceSilver(level) && Tutorial::GetStep() != 55;
    b->SendMessage("SetVisualState", cannot ? 1 : 0);
}

void UpgradeBuyWindow::Update() {
    GameObject* b = buyButton.get();
    if (b && b->activeSelf() && (lastGold != Player::GetGold() || lastSilver != Player::GetSilver())) UpdateButtonVisualState();
}

void UpgradeBuyWindow::Click() {
    if (!playerPlane) return;
    if (Buy(upgrade, *playerPlane, planeBody.get())) Print();
}
