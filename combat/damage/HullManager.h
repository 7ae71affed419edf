// The registry of live hulls: 256 slots filled by every hull at creation and emptied at its destruction,
// with the target queries of the AI, the guns and the player's sights, the enemy counts, and splash damage.
#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

class Hull;
class Missile;

class HullManager : public eng::Component {
    ZEL_COMPONENT(HullManager, eng::Component)
public:
    static constexpr int kSlots = 256;
    using Slots = std::array<eng::Handle<Hull>, kSlots>;

    static void Add(Hull* h);
    /// Moves the last registered hull into the freed slot; removing an unregistered hull does nothing.
    static void Remove(Hull* h);
    /// The slot array (none before the first Add).
    static const Slots* Hulls() { return data_.get(); }
    static int32_t Count() { return num_; }

    /// Present and alive.
    static bool CanBeSelectedAsTarget(Hull* h);
    static Hull* GetEnemyHull(Hull* myHull);
    static Hull* GetEnemyGroundHull(Hull* myHull);
    static Hull* GetEnemyHullForAI(Hull* myHull, bool attackAirplanes, bool attackHelicopters, bool attackDrones,
                                   bool attackVehicles, bool attackBuildings, bool attackShips, bool reversePrior);
    static Hull* GetEnemyPlane(Hull* myHull, bool attackAirplanes, bool attackHelicopters, bool attackDrones);
    static Hull* GetNearestEnemyHull(Hull* myHull);
    static Hull* GetNearestEnemyAirHull(Hull* myHull);
    static Hull* GetNearestEnemyGroundHull(Hull* myHull);
    /// Squared distance to the nearest enemy aircraft within 20000 units; 400000000 when none.
    static float GetNearestEnemyAirHullDistSqr(Hull* myHull);
    static Hull* GetEnemyHullInFront(Hull* myHull, float range);
    /// The player's gun aim: the enemy nearest the view axis that the player's aircraft can see.
    static Hull* GetEnemyNearScreenCenter(float range);
    /// The rocket lock: set one of the kind flags, or none for every kind but buildings.
    static Hull* GetEnemyForRocketLock(float range, bool plane, bool vehicle, bool ship);
    static int32_t CountEnemy();
    static int32_t CountNonObjectiveEnemy();
    static int32_t CountAAVehicles();
    /// Splash: every other registered hull within `range` takes damage × (1 − (d²/range²)²).
    static void HitAllInRange(Missile* m, float x, float y, float z, float damage, float range, Hull* ignoreHull);

    /// Clears the registry (tests).
    static void ResetForTests();

    /// The hull of slot i when present (registered and its object not removed).
    static Hull* Present(int i);

private:
    static inline std::unique_ptr<Slots> data_;
    static inline int32_t num_ = 0;
    // Hulls moved into a freed slot while a splash walks the registry: the walk skips them.
    static inline int walkDepth_ = 0;
    static inline std::array<Hull*, kSlots> moved_{};
    static inline int movedCount_ = 0;
};
