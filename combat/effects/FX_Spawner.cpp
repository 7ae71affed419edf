/*
 * Asks the pool for one effect at Start and keeps a handle to it, through which
 * UpdateStickPosition can later move it.
 */
#include "combat/effects/FX_Spawner.h"

#include "combat/effects/FX_Effect.h"
#include "combat/effects/FX_Manager.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(FX_Spawner) {
    r.Field("fx", &FX_Spawner::fx);
    r.Message("UpdateStickPosition", &FX_Spawner::UpdateStickPosition);
}

void FX_Spawner::Start() {
    if (fx == eFX::none) return;
    const eng::Vector3 p = transform()->position();
    fxe = FX_Manager::Get(fx, p.x, p.y, p.z);
}

void FX_Spawner::UpdateStickPosition() {
    // Does nothing when fx is none or the pool gave no effect.
    if (FX_Effect* e = fxe.get()) e->transform()->SetPosition(transform()->position());
}
