/*
 * Builds the unit catalogue on demand and answers queries by nation and equipment type. The static
 * queries go through Init first, so callers need no setup step, and then scan the lists in child
 * order. A failed build leaves the handle empty, so the next query tries and logs again.
 */
#include "forces/army/ArmyManager.h"

#include "engine/base/Log.h"
#include "engine/base/TestReset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "forces/army/EquipmentList.h"

using namespace eng;

ZEL_REGISTER(ArmyManager) {}

[[maybe_unused]] static const bool kArmyManagerTestReset = TestReset::Register(60, [] { ArmyManager::instance = {}; });

void ArmyManager::Init() {
    if (instance) return;
    GameObject* go = Template::Instantiate("_PARAMETERS/ArmyManager");
    ArmyManager* am = go ? go->GetComponent<ArmyManager>() : nullptr;
    if (!am) {
        Log::Error("ArmyManager: \"_PARAMETERS/ArmyManager\" has no catalogue");
        if (go) Object::Destroy(go);
        return;
    }
    GameObject::DontDestroyOnLoad(go);
    instance = Handle<ArmyManager>(am);
    am->InitLocal();
}

// Rebuilds the list from direct children only; child order decides which of two fitting lists
// wins.
void ArmyManager::InitLocal() {
    data.clear();
    for (Transform* c : transform()->children())
        if (auto* list = c->gameObject()->GetComponent<EquipmentList>()) data.emplace_back(list);
    if (data.empty()) Log::Error("Missing EquipmentList children in ArmyManager object");
}

bool ArmyManager::HasNation(eNation n) {
    Init();
    if (ArmyManager* am = instance)
        for (const auto& l : am->data)
            if (l && l->nation == n) return true;
    return false;
}

bool ArmyManager::Has(eNation n, eqType t) {
    Init();
    if (ArmyManager* am = instance)
        for (const auto& l : am->data)
            if (l && l->Fit(n, t)) return true;
    return false;
}

// Unlike Has, this logs a miss. A fitting list with no templates yields null without a log, so a
// true Has does not promise a template.
std::shared_ptr<Template> ArmyManager::Get(eNation n, eqType t, bool fullRandom) {
    Init();
    if (ArmyManager* am = instance)
        for (const auto& l : am->data)
            if (l && l->Fit(n, t)) return l->Get(fullRandom);
    Log::Error("ArmyManager.NotFound " + EquipmentList::NationName(n) + " " + eqType_Name(t));
    return nullptr;
}
