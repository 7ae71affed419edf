// Indices of the career's stored arrays: currencies, base buildings and base skills. Their values are
// part of the save texts and never change.
#pragma once

enum class eCash { gold = 0, silver = 1, fuel = 2, exp = 3, num = 4 };
enum class eBuilding { hangar = 0, workshop = 1, barracks = 2, fuelTank = 3, baloon_unused = 4, aa = 5, num = 6 };
enum class eSkills {
    baseCosts = 0,
    repairCosts = 1,
    raiseStructureCosts = 2,
    trainingCosts = 3,
    missionGold = 4,
    missionSilver = 5,
    missionExp = 6,
    missionFuel = 7,
    silverPrice = 8,
    fuelPrice = 9,
    goldPrice = 10,
    num = 11
};
