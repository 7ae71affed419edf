#include "career/PlayerPlane.h"

#include <algorithm>

#include "career/Player.h"
#include "combat/damage/Hull.h"
#include "engine/scene/Template.h"

int PlayerPlane::GetUpgrade(int slot) const {
    if (!upgrades || slot < 0 || slot >= static_cast<int>(upgrades->size())) return 0;
    return (*upgrades)[slot];
}

void PlayerPlane::SetMissionHP(int32_t value) {
    if (Player::basicMode) return;
    hp = std::max<int32_t>(value, 1);
    const bool safeId = !templateID.empty() && std::all_of(templateID.begin(), templateID.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
    auto t = safeId ? eng::Template::Load("PLAYER_PLANES/" + templateID) : nullptr;
    auto h = t ? t->Read<Hull>() : nullptr;
    if (h && *hp < 0.9f * static_cast<float>(h->maxHP)) {
        isDefaultPlane = false;
        damaged = true;
    }
}
