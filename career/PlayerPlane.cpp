#include "career/PlayerPlane.h"

#include <algorithm>

#include "career/Player.h"
#include "combat/damage/Hull.h"
#include "engine/base/Log.h"
#include "engine/scene/Template.h"
#include "flight/aircraft/PlaneBody.h"

std::shared_ptr<eng::Template> PlayerPlane::GetTemplate(const std::string& id) {
    const bool safeId = !id.empty() && id.size() <= 64 && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
    auto t = safeId ? eng::Template::Load("PLAYER_PLANES/" + id) : nullptr;
    if (!safeId) eng::Log::Error("PlayerPlane: \"" + id + "\" is no plane template id");
    return t;
}

namespace {

std::shared_ptr<PlaneBody> Body(const PlayerPlane& p) {
    auto t = p.GetTemplate();
    return t ? t->Read<PlaneBody>() : nullptr;
}

}  // namespace

int PlayerPlane::GetPilotsCount() const {
    auto b = Body(*this);
    return b ? static_cast<int>(b->pilotType.size()) : 0;
}

void PlayerPlane::InitPilots() { pilotsI.assign(static_cast<size_t>(std::min(GetPilotsCount(), 5)), -1); }

void PlayerPlane::FillAllPilots() {
    auto b = Body(*this);
    InitPilots();
    if (!b) return;
    for (size_t i = 0; i < b->pilotType.size() && i < pilotsI.size(); ++i)
        pilotsI[i] = Player::CreateAndAddPilot(b->pilotType[i]);
}

bool PlayerPlane::HasPilots() const {
    return std::none_of(pilotsI.begin(), pilotsI.end(), [](int32_t i) { return i < 0; });
}

void PlayerPlane::InitCustomMissionUpgradesAndPilots(int level) {
    upgrades = std::array<int32_t, 6>{level, level, level, level, level, level};
    for (int32_t i : pilotsI)
        if (Pilot* p = Player::GetPilot(i)) p->skills.assign(4, level);
}

void PlayerPlane::InitHP() {
    auto t = GetTemplate();
    auto h = t ? t->Read<Hull>() : nullptr;
    if (h) hp = h->maxHP;
    damaged = false;
}

int32_t PlayerPlane::GetFuel() const {
    auto b = Body(*this);
    if (!b) return 0;
    return static_cast<int32_t>((1.0f - 0.05f * static_cast<float>(GetUpgrade(0))) * static_cast<float>(b->fuelUsage));
}

int PlayerPlane::GetUpgrade(int slot) const {
    if (!upgrades || slot < 0 || slot >= static_cast<int>(upgrades->size())) return 0;
    return (*upgrades)[slot];
}

void PlayerPlane::SetMissionHP(int32_t value) {
    if (Player::basicMode) return;
    hp = std::max<int32_t>(value, 1);
    auto t = GetTemplate();
    auto h = t ? t->Read<Hull>() : nullptr;
    if (h && *hp < 0.9f * static_cast<float>(h->maxHP)) {
        isDefaultPlane = false;
        damaged = true;
        state = 2;
    }
}
