/*
 * Keeps one owned aircraft and answers questions about it from its template. The lookups by id go
 * through a one-entry template cache, while a plane also holds on to its own template and names
 * after the first use. Figures such as maximum hit points, fuel and repair cost are derived on
 * demand from the template and the upgrade levels. Seats hold roster indices, and Player turns an
 * index into a pilot. A missing template yields empty or zero results, and loading replaces the
 * stored state only after the whole text has been read.
 */
#include "career/PlayerPlane.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "career/AirplaneMaterialManager.h"
#include "career/CareerText.h"
#include "career/PlaneColorSetup.h"
#include "career/Player.h"
#include "combat/damage/Hull.h"
#include "combat/guns/AmmoLoadout.h"
#include "combat/guns/BombBay.h"
#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/Template.h"
#include "flight/aircraft/PlaneBody.h"
#include "menus/PlanePicture.h"

namespace {

// Accepts 1 to 64 ASCII letters, digits or underscores. GetTemplate appends the id to a path, so a
// slash or a dot must not get in.
bool SafeId(const std::string& id) {
    return !id.empty() && id.size() <= 64 && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

std::string cachedTemplateID;
std::shared_ptr<eng::Template> cachedTemplate;

std::shared_ptr<PlaneBody> BodyOf(const std::shared_ptr<eng::Template>& t) { return t ? t->Read<PlaneBody>() : nullptr; }

int32_t HullMax(const std::shared_ptr<eng::Template>& t) {
    auto h = t ? t->Read<Hull>() : nullptr;
    return h ? h->maxHP : 0;
}

// Whether a component of that type sits anywhere in the template's tree.
bool TreeHas(const nlohmann::json& node, const char* type) {
    if (const auto c = node.find("components"); c != node.end() && c->is_array())
        for (const auto& comp : *c)
            if (comp.is_object() && comp.value("type", "") == type) return true;
    if (const auto ch = node.find("children"); ch != node.end() && ch->is_array())
        for (const auto& child : *ch)
            if (child.is_object() && TreeHas(child, type)) return true;
    return false;
}

}  // namespace

PlayerPlane::PlayerPlane() : id(++instanceCount) {}

PlayerPlane::~PlayerPlane() { Dispose(); }

void PlayerPlane::Dispose() {
    if (decalMaterial) AirplaneMaterialManager::Dispose(*this);
    PlanePicture::Dispose(this);
}

std::shared_ptr<eng::Template> PlayerPlane::GetTemplate(const std::string& templateId) {
    // The emptiness test sends an empty id on to the check below, where it is refused and logged,
    // instead of letting it match the cache's initial state.
    if (!cachedTemplateID.empty() && templateId == cachedTemplateID) return cachedTemplate;
    if (!SafeId(templateId)) {
        eng::Log::Error("PlayerPlane: \"" + templateId + "\" is no plane template id");
        return nullptr;
    }
    // A failed load is cached too: asking again for the same id returns null without another
    // attempt until a different valid id is looked up.
    cachedTemplateID = templateId;
    cachedTemplate = eng::Template::Load("PLAYER_PLANES/" + templateId);
    return cachedTemplate;
}

std::string PlayerPlane::GetName(const std::string& templateId) {
    auto b = BodyOf(GetTemplate(templateId));
    return b ? b->GetPlaneName() : std::string();
}

std::string PlayerPlane::GetNameShort(const std::string& templateId) {
    auto b = BodyOf(GetTemplate(templateId));
    return b ? b->GetPlaneNameShort() : std::string();
}

int PlayerPlane::GetPilotsCount(const std::string& templateId) {
    auto b = BodyOf(GetTemplate(templateId));
    return b ? static_cast<int>(b->pilotType.size()) : 0;
}

std::shared_ptr<BombBay> PlayerPlane::GetBombBay(const std::string& templateId) {
    auto t = GetTemplate(templateId);
    return t && t->Has<BombBay>() ? t->Read<BombBay>() : nullptr;
}

std::shared_ptr<AmmoLoadout> PlayerPlane::GetAmmoLoadout(const std::string& templateId) {
    auto t = GetTemplate(templateId);
    return t && t->Has<AmmoLoadout>() ? t->Read<AmmoLoadout>() : nullptr;
}

std::shared_ptr<eng::Template> PlayerPlane::GetTemplate() const {
    // A null result is not kept, so a plane without a template asks again each time. After a
    // change of templateID the held template must be reset, as LoadFromString does.
    if (!template_) template_ = GetTemplate(templateID);
    return template_;
}

const std::string& PlayerPlane::GetName() const {
    if (!name_) name_ = GetPlaneName();
    return *name_;
}

const std::string& PlayerPlane::GetNameShort() const {
    if (!nameShort_) {
        auto b = BodyOf(GetTemplate());
        nameShort_ = b ? b->GetPlaneNameShort() : std::string();
    }
    return *nameShort_;
}

std::string PlayerPlane::GetPlaneName() const {
    auto b = BodyOf(GetTemplate());
    return b ? b->GetPlaneName() : std::string();
}

std::vector<ePilotSkill> PlayerPlane::GetPilotTypes() const {
    auto b = BodyOf(GetTemplate());
    return b ? b->pilotType : std::vector<ePilotSkill>{};
}

std::shared_ptr<AmmoLoadout> PlayerPlane::GetAmmoLoadout() const {
    auto t = GetTemplate();
    return t && t->Has<AmmoLoadout>() ? t->Read<AmmoLoadout>() : nullptr;
}

void PlayerPlane::HaveUpgrades(bool& cannon20mm, bool& cannonDamage) const {
    cannon20mm = cannonDamage = false;
    auto t = GetTemplate();
    if (!t) return;
    // The 20 mm gun may sit on any child object, so the whole tree is searched, whereas the loop
    // below looks only at the root's components.
    cannon20mm = TreeHas(t->data(), "Cannon20mm");
    // The body names its cannon; an aircraft without one has nothing to upgrade there.
    if (const auto c = t->data().find("components"); c != t->data().end() && c->is_array())
        for (const auto& comp : *c)
            if (comp.is_object() && comp.contains("pilotType") && comp.contains("cannon") && !comp["cannon"].is_null())
                cannonDamage = true;
}

void PlayerPlane::InitPilots() {
    eng::Log::Info("PlayerPlane.InitPilots " + templateID);
    pilotsI.assign(static_cast<size_t>(std::min(GetPilotsCount(), 5)), -1);
}

// Replaces the whole seating; the former pilots are not taken out of the roster here. A template
// with six seat types starts with five seats from InitPilots and gets the sixth from SetPilot.
void PlayerPlane::FillAllPilots(bool initRandomSkillValue) {
    const std::vector<ePilotSkill> types = GetPilotTypes();
    InitPilots();
    for (size_t i = 0; i < types.size(); ++i)
        SetPilot(static_cast<int>(i), Player::CreateAndAddPilot(types[i], initRandomSkillValue));
}

void PlayerPlane::SetPilot(int seat, int32_t pilotIndex) {
    // A plane whose seats were never made gets them first, so the others exist as empty ones:
    // seating pilot 4 in seat 0 of a two-seater gives 4, -1.
    if (pilotsI.empty()) InitPilots();
    if (seat < 0) return;
    if (static_cast<size_t>(seat) >= pilotsI.size()) pilotsI.resize(static_cast<size_t>(seat) + 1, -1);
    pilotsI[static_cast<size_t>(seat)] = pilotIndex;
}

bool PlayerPlane::HasPilots() const {
    return std::none_of(pilotsI.begin(), pilotsI.end(), [](int32_t i) { return i < 0; });
}

int32_t PlayerPlane::GetPilotID(int seat) const {
    return seat >= 0 && static_cast<size_t>(seat) < pilotsI.size() ? pilotsI[static_cast<size_t>(seat)] : -1;
}

bool PlayerPlane::HasPilot(int32_t pilotIndex) const { return GetPilotIndex(pilotIndex) >= 0; }

// Searches the seats in order. Asking for -1 finds the first empty seat, so HasPilot(-1) tells
// whether there is one.
int PlayerPlane::GetPilotIndex(int32_t pilotIndex) const {
    const auto it = std::find(pilotsI.begin(), pilotsI.end(), pilotIndex);
    return it == pilotsI.end() ? -1 : static_cast<int>(it - pilotsI.begin());
}

void PlayerPlane::RemovePilot(int32_t pilotIndex) {
    const int seat = GetPilotIndex(pilotIndex);
    if (seat >= 0) pilotsI[static_cast<size_t>(seat)] = -1;
}

// Without an upgrade list even the crew level reads 0. Slot 6 is computed from the pilot in seat
// 0: a skill sum of 4 gives 3, and a sum of 9 is capped at 5.
int PlayerPlane::GetUpgrade(int i) const {
    if (!upgrades) return 0;
    if (i >= 0 && i < 6) return (*upgrades)[static_cast<size_t>(i)];
    if (i != 6 || pilotsI.empty()) return 0;
    const Pilot* p = Player::GetPilot(pilotsI[0]);
    return p ? std::clamp(p->GetSkillsSum() - 1, 0, maxUpgrade) : 0;
}

bool PlayerPlane::CanUpgrade(int i) const { return !upgrades || GetUpgrade(i) < maxUpgrade; }

void PlayerPlane::AddUpgrade(int i) {
    if (!upgrades) InitUpgrades();
    if (GetUpgrade(i) >= maxUpgrade) return;
    if (i >= 0 && i < 6) {
        ++(*upgrades)[static_cast<size_t>(i)];
        // Current and maximum hit points rise together, so the number of missing points stays the
        // same: 70 of 100 becomes 80 of 110.
        if (i == static_cast<int>(eUpgrade::armor)) HP += kArmorHP;
    } else if (i == 6) {
        for (int32_t s : pilotsI)
            if (Pilot* p = Player::GetPilot(s)) p->BasicMode_UpgradeOneSkill();
    }
}

bool PlayerPlane::HasAnyUpgrade() const {
    if (!upgrades) return false;
    for (int32_t v : *upgrades)
        if (v > 0) return true;
    return Player::basicMode && GetUpgrade(6) > 0;
}

void PlayerPlane::InitCustomMissionUpgradesAndPilots(int level) {
    upgrades = std::array<int32_t, 6>{level, level, level, level, level, level};
    for (int32_t i : pilotsI)
        if (Pilot* p = Player::GetPilot(i)) p->skills.assign(4, level);
}

int32_t PlayerPlane::GetMaxHP() const {
    // Armour counts only on top of a known hull: 100 with armour level 3 is 130, while no hull
    // stays 0 rather than becoming 30.
    const int32_t m = HullMax(GetTemplate());
    return m > 0 ? m + kArmorHP * GetUpgrade(static_cast<int>(eUpgrade::armor)) : 0;
}

void PlayerPlane::SetMissionHP(int32_t hp) {
    if (Player::basicMode) return;
    // Read before the damage below can clear the flag, since a plane that was the default spares
    // its crew at the end.
    const bool wasDefault = isDefaultPlane;
    HP = std::max<int32_t>(hp, 1);
    const int32_t full = GetMaxHP();
    // Widened before the multiplication so that HP times 100 cannot overflow. 85 of 100 gives 85,
    // below the limit of 90; with no maximum the plane counts as whole.
    const int32_t percent = full > 0 ? static_cast<int32_t>(int64_t{HP} * 100 / full) : 100;
    if (percent < 90) {
        isDefaultPlane = false;
        state = static_cast<int32_t>(ePlaneState::damaged);
    }
    if (eng::Random::Range(0, 9) < GetUpgrade(static_cast<int>(eUpgrade::armor))) return;
    if (eng::Random::Range(0, 100) <= percent || wasDefault) return;
    if (pilotsI.empty()) return;
    const int seat = eng::Random::Range(0, static_cast<int>(pilotsI.size()));
    if (Pilot* p = Player::GetPilot(pilotsI[static_cast<size_t>(seat)])) p->Hurt();
    // The chosen seat is emptied, so HasPilots turns false until a pilot is seated there again.
    pilotsI[static_cast<size_t>(seat)] = -1;
}

float PlayerPlane::Damage() const {
    const int32_t full = GetMaxHP();
    return full > 0 ? static_cast<float>(full - HP) / static_cast<float>(full) : 0.0f;
}

void PlayerPlane::FinishRepair() {
    state = static_cast<int32_t>(ePlaneState::stayInBase);
    HP = GetMaxHP();
}

int32_t PlayerPlane::RepairCost() const {
    // Hit points above the maximum cost nothing. With 40 points missing, level 0 costs 120 and
    // level 5 costs 90.
    const int32_t missing = std::max<int32_t>(GetMaxHP() - HP, 0);
    const int level = std::clamp(Player::skills[static_cast<size_t>(eSkills::repairCosts)], 0, 5);
    const float factor = static_cast<float>(100 - 5 * level) / 100.0f;
    return static_cast<int32_t>(factor * static_cast<float>(3 * missing));
}

int32_t PlayerPlane::GetFuel() const {
    auto b = BodyOf(GetTemplate());
    return b ? GetFuel(*b, GetUpgrade(static_cast<int>(eUpgrade::enginePower))) : 0;
}

int32_t PlayerPlane::GetFuel(const PlaneBody& body, int engineLevel) {
    // In double and bounded: a template's fuel use near the int limit must not overflow the conversion.
    const double fuel = (1.0 - 0.05 * engineLevel) * static_cast<double>(body.fuelUsage);
    // The conversion drops the fraction. At engine level 5 a use of 200 becomes 150.
    return static_cast<int32_t>(std::clamp(fuel, 0.0, 2147483647.0));
}

// LoadFromString reads the fields in exactly this order, so a change here needs the same change
// there. A plane without upgrades or custom paint and with two seats, the second empty, can read
// "id|0|-1|0|1|2|4|-1|100|0|1|".
std::string PlayerPlane::GetSaveString() const {
    std::string s = templateID + "|";
    if (upgrades) {
        s += "1|";
        for (int32_t v : *upgrades) s += std::to_string(v) + "|";
    } else {
        s += "0|";
    }
    s += std::to_string(colorID) + "|";
    s += (colorSetup ? colorSetup->GetSaveString() : std::string("0")) + "|";
    s += std::to_string(state) + "|" + std::to_string(pilotsI.size()) + "|";
    for (int32_t v : pilotsI) s += std::to_string(v) + "|";
    s += std::to_string(HP) + "|" + std::to_string(loadoutID) + "|" + (isDefaultPlane ? "1" : "0") + "|";
    return s;
}

// Parses everything into locals first; the members are assigned only once the reader reports no
// failure.
bool PlayerPlane::LoadFromString(std::string_view text) {
    careertext::Fields f(careertext::Split(text, '|'));
    const std::string tid(f.Text());
    std::optional<std::array<int32_t, 6>> up;
    if (f.Int() > 0) {
        up.emplace();
        for (int32_t& v : *up) v = f.Int(0, maxUpgrade);
    }
    const int32_t color = f.Int();
    const std::string_view paint = f.Text();
    std::shared_ptr<PlaneColorSetup> setup;
    if (f.ok() && paint != "0") {
        setup = std::make_shared<PlaneColorSetup>();
        if (!setup->LoadFromString(paint)) f.Fail();
    }
    const int32_t st = f.Int(0, 2);
    const int32_t seats = f.Count(1);
    if (seats > kMaxSeats) f.Fail();
    std::vector<int32_t> seated;
    // The f.ok() test stops the loop when the seat count was refused, so a huge stored count
    // cannot fill the list.
    for (int32_t i = 0; f.ok() && i < seats; ++i) seated.push_back(f.Int(-1, INT32_MAX));
    const int32_t hp = f.Int();
    const int32_t loadout = f.Int();
    const int32_t def = f.Int();
    if (!f.ok()) return false;
    templateID = tid;
    template_.reset();
    name_.reset();
    nameShort_.reset();
    upgrades = up;
    colorID = color;
    colorSetup = std::move(setup);
    state = st;
    pilotsI = std::move(seated);
    HP = hp;
    loadoutID = loadout;
    isDefaultPlane = def > 0;
    if (!GetTemplate()) eng::Log::Error("PlayerPlane: the stored plane \"" + templateID + "\" names no plane template; kept, not flown");
    const int32_t full = GetMaxHP();
    if (HP <= 0) HP = 1;
    if (Player::basicMode && full > 0) HP = full;
    // Any missing point marks the plane damaged, whatever state was stored. Without a template the
    // maximum is 0, so the stored state stands.
    if (HP < full) {
        isDefaultPlane = false;
        state = static_cast<int32_t>(ePlaneState::damaged);
    }
    return true;
}
