// Equipment types: the kind of unit or structure a catalogue list, a task or a placeholder asks for.
// Explicit, non-contiguous values grouped by range; scene data and saves store the numbers.
#pragma once
#include <string>

enum class eqType {
    none = 0,
    jetFighter = 1,
    lightFighter = 2,
    attackPlane = 3,
    bomber = 4,
    transportPlane = 5,
    radarPlane = 6,
    attackHeli = 11,
    transportHeli = 12,
    defenseHeli = 13,
    attackDrone = 16,
    observerDrone = 17,
    // 21-26: aircraft standing on the ground.
    tank = 31,
    static_aa = 32,
    vehicle_aa = 33,
    truck = 34,
    convoyAmmo = 35,
    convoyFuel = 36,
    convoyTanks = 37,
    artillery = 39,
    vehicle_aa_small = 40,
    train = 51,
    trainFuel = 52,
    trainAmmo = 53,
    trainTanks = 54,
    boat = 71,
    cutter = 72,
    destroyer = 73,
    cruiser = 74,
    carrier = 75,
    containerShip = 76,
    navalDrone = 77,
    oilTankerShip = 78,
    gasTankerShip = 79,
    bridge = 101,
    refinery = 102,
    storage = 103,
    fuelTank = 104,
    factory = 105,
    airfield = 106,
    townAA = 107,
    headquaters = 108,
    coalMine = 109,
    ourBase = 110,
    windFarm = 111,
    seaWindFarm = 112,
    oilField = 113,
};

/// The member's name ("tank", "jetFighter"); the number as text for a value outside the list.
std::string eqType_Name(eqType t);
