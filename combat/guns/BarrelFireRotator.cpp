/*
 * Restarts the flash sprites at a set scale with fresh angles on each enable, then enlarges them
 * every frame until the next enable resets them.
 */
#include "combat/guns/BarrelFireRotator.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/base/Time.h"

using namespace eng;

ZEL_REGISTER(BarrelFireRotator) {}

void BarrelFireRotator::Awake() {
    fires.clear();
    for (Transform* c : transform()->children()) fires.emplace_back(c);
    if (!fires.empty()) scale = Vector3::Scale(fires.front()->localScale(), Vector3(0.6f, 0.6f, 1.2f));
}

void BarrelFireRotator::OnEnable() {
    if (fires.empty()) return;
    // Goes back to the start unless enough entries remain for all sprites: with 3 sprites and 18
    // angles, index 15 restarts at 0.
    if (index >= static_cast<int>(angle.size()) - static_cast<int>(fires.size())) index = 0;
    for (const auto& f : fires) {
        if (!f) continue;
        Vector3 e = f->localEulerAngles();
        e.z = static_cast<float>(angle[static_cast<size_t>(index)]);
        ++index;
        f->SetLocalEulerAngles(e);
        f->SetLocalScale(scale);
    }
}

void BarrelFireRotator::Update() {
    // Growth is linear: the size doubles after 0.125 s.
    const Vector3 grow = scale * (8 * Time::deltaTime());
    for (const auto& f : fires)
        if (f) f->SetLocalScale(f->localScale() + grow);
}
