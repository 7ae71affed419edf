// A location resource's root: what the place offers the mission generator (roads, a bridge, water,
// open ground, a town, a sea wind farm) and its terrain type; under it the mission's world is built.
#pragma once
#include <string>

#include "engine/scene/Component.h"

enum class eTerrainType { land = 0, river = 1, delta = 2, seashore = 3, strait = 4, island = 5, islands = 6, sea = 7,
                          canal = 8, num = 9 };

class Location : public eng::Component {
    ZEL_COMPONENT(Location, eng::Component)
public:
    static inline eng::Handle<Location> instance;

    eTerrainType terrainType = eTerrainType::land;
    bool road = false;
    bool bridge = false;
    bool boats = false;
    bool ships = false;
    bool tanks = false;
    bool town = false;
    bool seaFarm = false;

    /// The translated name of the terrain type.
    std::string GetTerrainTypeName() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
