/*
 * Publishes the current location through a static handle, sets the global beach width from its
 * terrain type and translates that type's name.
 */
#include "missions/Location.h"

#include "core/localization/Trl.h"
#include "engine/render/Shader.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(Location) {
    r.Field("terrainType", &Location::terrainType);
    r.Field("road", &Location::road);
    r.Field("bridge", &Location::bridge);
    r.Field("boats", &Location::boats);
    r.Field("ships", &Location::ships);
    r.Field("tanks", &Location::tanks);
    r.Field("town", &Location::town);
    r.Field("seaFarm", &Location::seaFarm);
}

// The newest location takes over the handle; the check in OnDestroy keeps an older one from
// clearing it afterwards.
void Location::Awake() { instance = eng::Handle<Location>(this); }

void Location::Start() {
    // Inland water keeps a thin beach; coasts and seas get the wide sand band.
    const bool inland = terrainType == eTerrainType::land || terrainType == eTerrainType::river ||
                        terrainType == eTerrainType::delta;
    eng::Shader::SetGlobalFloat("_beachSize", inland ? 0.1f : 1.0f);
}

void Location::OnDestroy() {
    if (instance.get() == this) instance = {};
}

std::string Location::GetTerrainTypeName() const {
    // The key holds the enum's number, so strait reads tTerrainTypeLocation_4 and renumbering the
    // enum would mix up the names.
    return Trl::Get("tTerrainTypeLocation_" + std::to_string(static_cast<int>(terrainType)));
}
