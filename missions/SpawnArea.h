// Where units of a kind may appear inside a location: a box (the object's position and scale) that
// registers itself in a fixed table of 16 slots, which squadrons and the town loader draw from.
#pragma once
#include <array>
#include <vector>

#include "engine/scene/Component.h"

enum class eSpawnArea { ground = 0, road = 1, water = 2, waterEnemy = 3, seaWindFarm = 4, num = 5 };

class SpawnArea : public eng::Component {
    ZEL_COMPONENT(SpawnArea, eng::Component)
public:
    static constexpr int kSlots = 16;

    eSpawnArea type = eSpawnArea::ground;

    /// The registry; an empty slot or one whose area was destroyed is free.
    static inline std::array<eng::Handle<SpawnArea>, kSlots> areas;
    /// Working list of Get, kept so that a draw allocates nothing.
    static inline std::array<SpawnArea*, kSlots> tmpAreas{};

    /// Stores the area in the first free slot; with every slot taken it stays unregistered.
    static void Add(SpawnArea* area);
    /// A registered area of that kind at random, none when there is none.
    static SpawnArea* Get(eSpawnArea kind);
    /// Every registered area of that kind, in slot order.
    static std::vector<SpawnArea*> GetAll(eSpawnArea kind);

    void Awake() override;
};
