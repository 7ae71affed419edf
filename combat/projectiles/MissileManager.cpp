/*
 * Loads one template per model and lends out clones of it. The static calls create the manager on
 * first use, then read `templates` by model number; `Get` goes on to search `data` for a hidden
 * instance or adds a clone at the first empty slot. An instance counts as free while its object is
 * inactive, so no separate list of free ones is kept.
 */
#include "combat/projectiles/MissileManager.h"

#include <string>

#include "combat/projectiles/Missile.h"
#include "combat/projectiles/MissileGlideBomb.h"
#include "engine/io/Resources.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/base/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Template.h"

using namespace eng;

ZEL_REGISTER(MissileManager) { r.Field("arraySize", &MissileManager::arraySize); }

namespace {
std::string TemplatePath(eMissileModel m) { return "MISSILES/Missile_" + std::to_string(static_cast<int>(m)); }
// Guards the index into `templates`, as a model number may come from outside the table.
bool InTable(eMissileModel m) { return static_cast<int>(m) >= 0 && static_cast<int>(m) <= kMissileModelMax; }
}  // namespace

void MissileManager::Init() {
    GameObject* go = GameObject::Create("Missile Manager");
    // Callers use `instance` right after `Init`, so `Awake` must have run by the time
    // `AddComponent` returns.
    go->AddComponent<MissileManager>();
}

void MissileManager::Awake() {
    instance = this;
    Initialize();
}

void MissileManager::OnDestroy() {
    // Another manager may have taken over `instance` by now; its registration must survive this
    // one's end.
    if (instance.get() == this) instance = nullptr;
}

void MissileManager::Initialize() {
    GameObject* root = GameObject::Create("Templates", transform());
    // Done before anything is placed under it, so that no template is ever active in the scene.
    root->SetActive(false);
    templateRoot_ = root;
    for (eMissileModel v : kMissileModels) {
        const std::string path = TemplatePath(v);
        // A model with no file is skipped silently; its entry stays empty, and `GetTemplate` logs
        // it if asked to.
        if (!Resources::Exists(path, {".json"})) continue;
        auto tpl = Template::Load(path);
        GameObject* placed = tpl ? tpl->Instantiate(root->transform()) : nullptr;
        if (!placed) continue;
        if (Missile* m = placed->GetComponent<Missile>()) templates[static_cast<size_t>(v)] = m;
    }
    // A negative size would turn into a huge one in the cast below.
    if (arraySize < 0) arraySize = 0;
    data.assign(static_cast<size_t>(arraySize), nullptr);
    missilesNum = 0;
}

Missile* MissileManager::GetTemplate(eMissileModel m, bool logError) {
    if (!instance) Init();
    Missile* t = InTable(m) ? instance->templates[static_cast<size_t>(m)].get() : nullptr;
    if (!t && logError) Log::Error("MissileManager: no template for missile model " + eMissileModelName(m));
    return t;
}

Missile* MissileManager::Find(eMissileModel m) {
    // The bound includes the first empty slot: with 3 instances, indices 0 to 2 are tested for
    // reuse and index 3 takes a new clone. `arraySize` caps the total over all models, so hidden
    // instances of other models make no room.
    for (int i = 0; i < arraySize && i < missilesNum + 1; ++i) {
        Missile* slot = data[static_cast<size_t>(i)].get();
        if (!slot) {
            Missile* tpl = GetTemplate(m, true);
            // A model without template gets nothing: there is nothing to copy.
            if (!tpl) return nullptr;
            GameObject* go = GameObject::Instantiate(tpl->gameObject());
            Missile* made = go->GetComponent<Missile>();
            data[static_cast<size_t>(i)] = made;
            // An emptied slot below the count is refilled without being counted twice.
            if (i >= missilesNum) ++missilesNum;
            // The clone starts out free. It stays so until launched, so a second `Get` for the
            // same model before the launch returns the same instance.
            go->SetActive(false);
            made->isIncomingMissile = false;
            return made;
        }
        if (slot->model == m && slot->Hidden()) return slot;
    }
    Log::Error("Missile not found: " + eMissileModelName(m));
    return nullptr;
}

Missile* MissileManager::Get(eMissileModel m, Hull*) {
    if (!instance) Init();
    return instance->Find(m);
}

GameObject* MissileManager::GetDummyTemplate(eMissileModel m) {
    Missile* t = GetTemplate(m, m != eMissileModel::none);
    return t ? t->dummy.get() : nullptr;
}

bool MissileManager::GetDummyTemplate(eMissileModel m, GameObject*& dummy, Vector3& hookOffset) {
    Missile* t = GetTemplate(m, m != eMissileModel::none);
    // Both outputs are written even on failure: null and a zero offset.
    dummy = t ? t->dummy.get() : nullptr;
    hookOffset = Vector3::zero;
    // With the hook 0.5 above the template's position the offset is (0, -0.5, 0), which brings the
    // hook onto the hard point when added there.
    if (t && t->hook) hookOffset = t->transform()->position() - t->hook->position();
    return dummy != nullptr;
}

eMissileType MissileManager::GetMissileType(eMissileModel m) {
    Missile* t = GetTemplate(m, m != eMissileModel::none);
    return t ? t->type : eMissileType::none;
}

float MissileManager::GetSpeed(eMissileModel m) {
    Missile* t = GetTemplate(m, m != eMissileModel::none);
    // The fallbacks here and in the next getters repeat the initial values in `Missile`, so change
    // them together.
    return t ? t->speed : 200;
}

float MissileManager::GetDamage(eMissileModel m) {
    Missile* t = GetTemplate(m, m != eMissileModel::none);
    return t ? t->damage : 100;
}

float MissileManager::GetUsedFuel(eMissileModel m) {
    Missile* t = GetTemplate(m, m != eMissileModel::none);
    return t ? t->usedFuel : 2;
}

float MissileManager::GetGlideBombAngle(eMissileModel m) {
    // The cast gives null both for a missing template and for a projectile that does not glide, so
    // either yields 0.
    auto* g = dynamic_cast<MissileGlideBomb*>(GetTemplate(m, m != eMissileModel::none));
    return g ? g->glideBombAngle : 0;
}

// `which` selects the icon member, so the four getters share one lookup. The template keeps
// ownership; callers get a plain pointer.
Material* MissileManager::Icon(eMissileModel m, bool logError, std::shared_ptr<Material> Missile::*which) {
    Missile* t = GetTemplate(m, logError);
    return t ? (t->*which).get() : nullptr;
}

Material* MissileManager::GetIcon(eMissileModel m, bool logError) { return Icon(m, logError, &Missile::icon); }

Material* MissileManager::GetTargetIcon(eMissileModel m, bool logError) {
    return Icon(m, logError, &Missile::iconTarget);
}

Material* MissileManager::GetTargetIconMission(eMissileModel m, bool logError) {
    return Icon(m, logError, &Missile::iconTargetMission);
}

Material* MissileManager::GetIconB(eMissileModel m, bool logError) { return Icon(m, logError, &Missile::iconB); }
