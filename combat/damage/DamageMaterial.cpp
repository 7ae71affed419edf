/*
 * Copies a hull's damage into a material from a coroutine that Start launches and that checks
 * every 1.21 seconds; DamageMaterialFull writes the full value once and needs no hull.
 */
#include "combat/damage/DamageMaterial.h"

#include <algorithm>

#include "combat/damage/Hull.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(DamageMaterial) {}
ZEL_REGISTER(DamageMaterialFull) {}

void DamageMaterial::Awake() { r = gameObject()->GetComponent<eng::Renderer>(); }

void DamageMaterial::Start() {
    hull = Hull::Get(transform());
    StartRoutine(Idle());
}

eng::Routine DamageMaterial::Idle() {
    co_await eng::NextFrame();
    for (;;) {
        Hull* h = hull.get();
        // lastDamage starts at -1, so the first check writes even an undamaged hull's 0.
        if (h && h->GetDamage() != lastDamage) {
            lastDamage = h->GetDamage();
            // Damage 0.4 gives 0.6; 0.8 would give 1.2 and is capped at 1.
            if (eng::Renderer* rend = r.get())
                if (eng::Material* m = rend->material()) m->SetFloat("_Damage", std::min(lastDamage * 1.5f, 1.0f));
        }
        co_await eng::WaitForSeconds(1.21f);
    }
}

void DamageMaterialFull::Start() {
    if (auto* rend = gameObject()->GetComponent<eng::Renderer>())
        if (eng::Material* m = rend->material()) m->SetFloat("_Damage", 1);
}
