// A point on a ship where a fire starts once the ship's hit points fall to a threshold; the fire goes
// down with the sinking wreck.
#pragma once
#include <memory>

#include "engine/scene/Component.h"

namespace eng {
class Template;
}
class Hull;

class ShipFireSpawner : public eng::Component {
    ZEL_COMPONENT(ShipFireSpawner, eng::Component)
public:
    /// The fire starts at or below this percentage of hit points.
    int hpPercent = 50;
    eng::Handle<Hull> hull;
    eng::Handle<eng::GameObject> fire;
    static inline std::shared_ptr<eng::Template> prefab;

    /// "SHIPS/ShipFire", loaded on first use and kept.
    static std::shared_ptr<eng::Template> GetPrefab();
    void Spawn();
    /// Destroyed callback: the fire sinks with the wreck.
    void DestroyShip(Hull* h);

    void Start() override;

private:
    eng::Routine WatchYielded();
};
