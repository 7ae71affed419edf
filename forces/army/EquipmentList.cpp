/*
 * Picks a random template from one nation's list, narrowing jet fighters and attack planes to what
 * the finished missions have unlocked, and builds the text for log lines and object names.
 */
#include "forces/army/EquipmentList.h"

#include <algorithm>

#include "career/Player.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Template.h"

using namespace eng;

ZEL_REGISTER(EquipmentList) {
    r.Field("nation", &EquipmentList::nation);
    // "type" names the component in scene data.
    r.Field("eqType", &EquipmentList::type);
    r.Field("prefab", &EquipmentList::prefab);
}

std::string EquipmentList::NationName(eNation n) {
    switch (n) {
        case eNation::us: return "us";
        case eNation::en: return "en";
        case eNation::rus: return "rus";
        case eNation::ger: return "ger";
        case eNation::jap: return "jap";
        case eNation::num: return "num";
    }
    return std::to_string(static_cast<int>(n));
}

std::shared_ptr<Template> EquipmentList::Get(bool fullRandom) const {
    int n = static_cast<int>(prefab.size());
    if (n == 0) return nullptr;
    // 15 finished missions give 15 / 7 + 1 = 3, so the draw covers indices 0 to 2. The outer min
    // keeps it inside a shorter list, and a negative count acts as zero.
    if (!fullRandom && (type == eqType::jetFighter || type == eqType::attackPlane))
        n = std::min(std::max(Player::finishedMissions, 0) / kMissionsPerUnlock + 1, n);
    return prefab[static_cast<size_t>(Random::Range(0, n))];
}

void EquipmentList::UpdateName() { gameObject()->SetName(NationName(nation) + "__" + eqType_Name(type)); }
