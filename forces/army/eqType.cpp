/*
 * Turns an equipment type into text by searching a table of names; log lines and catalogue object
 * names are built from the result.
 */
#include "forces/army/eqType.h"

#include <utility>

namespace {
// The values have gaps, so a name is found by comparing values, and row order does not matter. A
// new member of the enum needs a row here, or its number appears in place of its name. The string
// literals live as long as the program, so the table can hold bare pointers.
constexpr std::pair<eqType, const char*> kNames[] = {
    {eqType::none, "none"},
    {eqType::jetFighter, "jetFighter"},
    {eqType::lightFighter, "lightFighter"},
    {eqType::attackPlane, "attackPlane"},
    {eqType::bomber, "bomber"},
    {eqType::transportPlane, "transportPlane"},
    {eqType::radarPlane, "radarPlane"},
    {eqType::attackHeli, "attackHeli"},
    {eqType::transportHeli, "transportHeli"},
    {eqType::defenseHeli, "defenseHeli"},
    {eqType::attackDrone, "attackDrone"},
    {eqType::observerDrone, "observerDrone"},
    {eqType::tank, "tank"},
    {eqType::static_aa, "static_aa"},
    {eqType::vehicle_aa, "vehicle_aa"},
    {eqType::truck, "truck"},
    {eqType::convoyAmmo, "convoyAmmo"},
    {eqType::convoyFuel, "convoyFuel"},
    {eqType::convoyTanks, "convoyTanks"},
    {eqType::artillery, "artillery"},
    {eqType::vehicle_aa_small, "vehicle_aa_small"},
    {eqType::train, "train"},
    {eqType::trainFuel, "trainFuel"},
    {eqType::trainAmmo, "trainAmmo"},
    {eqType::trainTanks, "trainTanks"},
    {eqType::boat, "boat"},
    {eqType::cutter, "cutter"},
    {eqType::destroyer, "destroyer"},
    {eqType::cruiser, "cruiser"},
    {eqType::carrier, "carrier"},
    {eqType::containerShip, "containerShip"},
    {eqType::navalDrone, "navalDrone"},
    {eqType::oilTankerShip, "oilTankerShip"},
    {eqType::gasTankerShip, "gasTankerShip"},
    {eqType::bridge, "bridge"},
    {eqType::refinery, "refinery"},
    {eqType::storage, "storage"},
    {eqType::fuelTank, "fuelTank"},
    {eqType::factory, "factory"},
    {eqType::airfield, "airfield"},
    {eqType::townAA, "townAA"},
    {eqType::headquaters, "headquaters"},
    {eqType::coalMine, "coalMine"},
    {eqType::ourBase, "ourBase"},
    {eqType::windFarm, "windFarm"},
    {eqType::seaWindFarm, "seaWindFarm"},
    {eqType::oilField, "oilField"},
};
}  // namespace

// The member eqType::tank gives "tank"; a value with no row, such as 38, gives "38".
std::string eqType_Name(eqType t) {
    for (const auto& [v, name] : kNames)
        if (v == t) return name;
    return std::to_string(static_cast<int>(t));
}
