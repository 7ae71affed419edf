// A train: instantiates its wagons in running order, links them into a chain, counts them down as
// their hulls are destroyed, and hands the train's side to the wagons when the locomotive is gone.
#pragma once
#include <memory>
#include <vector>

#include "combat/damage/Hull.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class TrainSetup : public eng::Component {
    ZEL_COMPONENT(TrainSetup, eng::Component)
public:
    /// The locomotive first.
    std::vector<std::shared_ptr<eng::Template>> wagons;
    std::vector<eng::Handle<eng::GameObject>> spawnedWagons;
    eParty party = eParty::none;
    /// On while the set-up watches for the loss of the locomotive.
    bool check = false;
    bool isObjective = false;
    /// Wagons of the mission's trains, and those not yet destroyed; 1 until a train has spawned.
    static inline int maxCars = 1;
    static inline int currentCars = 1;

    static void ResetCounters();
    void SetParty(eParty p) { party = p; }
    void SetObjective(bool b) { isObjective = b; }
    /// Receiver of "Destroyed" from each wagon's hull.
    void Destroyed();

    void Start() override;
    void Update() override;

private:
    eng::Routine StartYielded();
    static inline bool countedThisMission_ = false;
    int epoch_ = -1;
    int alive_ = 0;
};
