/*
 * Hands out effects from one array divided into equal blocks per type. Get creates the manager if
 * needed, sizes the array on the first request, then shows the first usable slot of the type's
 * block. Effects return to the pool by hiding themselves; nothing has to be given back.
 */
#include "combat/effects/FX_Manager.h"

#include <string>

#include "combat/effects/FX_Effect.h"
#include "engine/io/Resources.h"
#include "engine/base/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Template.h"

ZEL_REGISTER(FX_Manager) { r.Field("arraySize", &FX_Manager::arraySize); }

void FX_Manager::Init() {
    if (instance) return;
    eng::GameObject* go = eng::GameObject::Create("FX Manager");
    go->AddComponent<FX_Manager>();
}

void FX_Manager::Awake() {
    // A second manager leaves the first one in charge, and OnDestroy clears the pointer just for
    // the manager it refers to.
    if (!instance) instance = this;
    LoadTemplates();
}

void FX_Manager::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void FX_Manager::LoadTemplates() {
    if (templatesLoaded_) return;
    templatesLoaded_ = true;
    // Types without a resource stay empty; a request of such a type reports it.
    for (int t = 1; t <= kTypes; ++t) templates[t] = eng::Resources::TryLoad<eng::Template>("FX/FX_" + std::to_string(t));
}

FX_Effect* FX_Manager::Get(eFX type, float x, float y, float z) { return Get(type, x, y, z, 0, 0, 0); }

FX_Effect* FX_Manager::Get(eFX type, float x, float y, float z, float vx, float vy, float vz) {
    const int t = static_cast<int>(type);
    if (t <= 0 || t > kTypes) return nullptr;
    if (!instance) Init();
    FX_Manager* mgr = instance.get();
    if (!mgr || mgr->arraySize <= 0) return nullptr;
    // Sized once, so arraySize must keep its value from here on, as it also sets where each block
    // begins.
    if (mgr->data.empty()) mgr->data.resize(static_cast<size_t>(mgr->arraySize) * kTypes);
    mgr->LoadTemplates();

    // With arraySize 128, type 3 starts at slot 256 and ends at 383.
    const size_t first = static_cast<size_t>(t - 1) * mgr->arraySize;
    for (int i = 0; i < mgr->arraySize; ++i) {
        eng::Handle<FX_Effect>& slot = mgr->data[first + i];
        FX_Effect* e = slot.get();
        // An empty slot was not yet filled or its effect is gone. Either way a new instance is
        // made here, so the pool grows just when the earlier slots are all showing.
        if (!e) {
            const auto& tmpl = mgr->templates[t];
            if (!tmpl) {
                eng::Log::Error("FX_Manager: template FX/FX_" + std::to_string(t) + " not found");
                return nullptr;
            }
            eng::GameObject* go = tmpl->Instantiate();
            e = go ? go->GetComponent<FX_Effect>() : nullptr;
            if (!e) {
                eng::Log::Error("FX_Manager: template FX/FX_" + std::to_string(t) + " has no effect");
                // Removes the useless instance, so repeated requests do not pile up objects.
                if (go) eng::Object::Destroy(go);
                return nullptr;
            }
            slot = e;
        } else if (!e->Hidden()) {
            continue;
        }
        e->Show(x, y, z, vx, vy, vz);
        return e;
    }
    return nullptr;
}
