#include "forces/vehicles/TownVehicle.h"

#include "engine/scene/Reflect.h"

ZEL_REGISTER(TownVehicle) {
    r.Field("eqType", &TownVehicle::type);
    r.Field("addFactory", &TownVehicle::addFactory);
    r.Field("spawnAtNightOnly", &TownVehicle::spawnAtNightOnly);
}
