/*
 * Hands its object to SinkingShip when the hull found from its transform is destroyed.
 */
#include "forces/naval/ShipAttachToSinkingShip.h"

#include "combat/damage/Hull.h"
#include "combat/damage/SinkingShip.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(ShipAttachToSinkingShip) {}

void ShipAttachToSinkingShip::Start() {
    if (Hull* h = Hull::Get(transform()))
        h->RegisterDestroyed([self = eng::Handle<ShipAttachToSinkingShip>(this)](Hull* dead) {
            // The part may be gone before the ship is; the handle then gives null.
            if (ShipAttachToSinkingShip* s = self.get()) s->DestroyShip(dead);
        });
}

void ShipAttachToSinkingShip::DestroyShip(Hull*) { SinkingShip::RegisterFire(gameObject()); }
