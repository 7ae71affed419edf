/*
 * Animates two colours of one copied material to show a fire growing, burning and dying. Awake
 * copies the material from the first renderer and puts the copy into the same slot of the others,
 * so one write per frame reaches them together. Update steps phase from 0 to 2 and finally
 * destroys the component, which leaves the last colours in place.
 */
#include "combat/damage/DestroyedVehicle.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Reflect.h"
#include "engine/base/Time.h"

ZEL_REGISTER(DestroyedVehicle) { r.Field("rend", &DestroyedVehicle::rend); }
ZEL_REGISTER(DestroyedVehicleExt) { r.Field("materialIdx", &DestroyedVehicleExt::materialIdx); }

void DestroyedVehicle::Awake() {
    const int32_t a = MaterialIdx();
    eng::Renderer* first = rend.empty() ? nullptr : rend[0].get();
    if (first) {
        if (a != 0) {
            const auto& mats = first->sharedMaterials();
            // A negative or too large slot leaves material null. Awake then returns before
            // touching the renderers, and Update runs through its phases without writing colours.
            if (a > 0 && static_cast<size_t>(a) < mats.size() && mats[static_cast<size_t>(a)])
                material = eng::Material::Copy(*mats[static_cast<size_t>(a)]);
        } else if (eng::Material* m = first->sharedMaterial()) {
            material = eng::Material::Copy(*m);
        }
    }
    if (material) {
        color = material->GetColor("_Color1");
        color2 = material->GetColor("_Color2");
    }
    fireVolume = 0;
    color.a = 0;
    phase = 0;
    transform()->Rotate(eng::Vector3(0, static_cast<float>(eng::Random::Range(-25, 25)), 0), eng::Space::Self);
    if (!material) return;
    for (auto& h : rend) {
        eng::Renderer* r = h.get();
        if (!r) continue;
        if (a == 0) {
            r->SetSharedMaterial(material);
        } else {
            auto mats = r->sharedMaterials();
            // A material exists here, so a is positive and the cast cannot wrap. Renderers with
            // too few slots keep what they have.
            if (static_cast<size_t>(a) < mats.size()) {
                mats[static_cast<size_t>(a)] = material;
                r->SetSharedMaterials(mats);
            }
        }
    }
}

void DestroyedVehicle::Update() {
    const float dt = eng::Time::deltaTime();
    switch (phase) {
        case 0:
            if (fireVolume < 0.99f) {
                // Growing at 0.06 per second, the fire needs about 16.5 s to reach 0.99.
                fireVolume += 0.06f * dt;
                color.a = fireVolume;
                if (material) material->SetColor("_Color1", color);
            } else {
                time = 40;
                phase = 1;
            }
            break;
        case 1:
            time -= dt;
            if (time <= 0) {
                color2.a = 0;
                phase = 2;
            }
            break;
        default:
            if (fireVolume > 0) {
                // The clamp ends the fade, about 9 s long, at exactly 0, so the next frame takes
                // the else branch.
                fireVolume = std::max(fireVolume - 0.11f * dt, 0.0f);
                color.a = fireVolume;
                color2.a = 1 - fireVolume;
                if (material) {
                    material->SetColor("_Color1", color);
                    material->SetColor("_Color2", color2);
                }
            } else {
                eng::Object::Destroy(this);
            }
            break;
    }
}
