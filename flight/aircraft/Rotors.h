// The scene's rotor service: spins every registered blade node at each physics step, 640° per second
// of game time, with three rotations worked out once.
#pragma once
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"

class Rotors : public eng::Component {
    ZEL_COMPONENT(Rotors, eng::Component)
public:
    static inline eng::Handle<Rotors> instance;

    std::vector<eng::Handle<eng::Transform>> top, top2, back;
    eng::Quaternion cacheRotorQuat_Top, cacheRotorQuat_Top2, cacheRotorQuat_Back;

    /// Creates the service object "Rotors".
    static void Initialize();
    /// A main rotor, or a tail rotor with `backRotor`.
    static void Register(eng::Transform* r, bool backRotor);
    /// A counter-rotating main rotor.
    static void Register2(eng::Transform* r);

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;
};
