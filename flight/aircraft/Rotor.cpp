/*
 * Files the blade's transform with the rotor service on waking; top2 wins when both flags are set.
 */
#include "flight/aircraft/Rotor.h"

#include "engine/scene/Reflect.h"
#include "flight/aircraft/Rotors.h"

ZEL_REGISTER(Rotor) {
    r.Field("backRotor", &Rotor::backRotor);
    r.Field("top2", &Rotor::top2);
}

void Rotor::Awake() {
    if (top2) Rotors::Register2(transform());
    else Rotors::Register(transform(), backRotor);
}
