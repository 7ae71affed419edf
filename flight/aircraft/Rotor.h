// Marks a rotor blade node; it registers with the scene's rotor service, which spins it.
#pragma once
#include "engine/scene/Component.h"

class Rotor : public eng::Component {
    ZEL_COMPONENT(Rotor, eng::Component)
public:
    /// Tail rotor: spins about its local x.
    bool backRotor = false;
    /// Second main rotor, turning the other way.
    bool top2 = false;

    void Awake() override;
};
