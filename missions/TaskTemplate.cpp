/*
 * Maps an objective, which is a task kind plus an equipment type, to its texts, briefing key,
 * general letter and symbol. The static lookups go through Find into one constant table; Find
 * gives null for a type without a row, and each caller has its own fallback for that. GetTaskText
 * joins a prefix to the equipment text, and UpdateName uses it with the ignore kinds included to
 * name the object in the scene.
 */
#include "missions/TaskTemplate.h"

#include "core/localization/Trl.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

// Stored as "task": "type" names the component in scene data.
ZEL_REGISTER(TaskTemplate) {
    r.Field("task", &TaskTemplate::type);
    r.Field("eType", &TaskTemplate::eType);
    r.Field("num", &TaskTemplate::num);
    r.Field("waves", &TaskTemplate::waves);
}

namespace {

// One row for an equipment type: key is the translation key, suffix the end of the briefing key,
// destroy the general letter for a destroy task and other the letter for the remaining kinds.
struct Vocab {
    eqType e;
    const char* key;
    const char* suffix;
    char destroy;
    char other;  // 0: no letter
    int symbol;
};

// Rows are matched by type, so their order is free, but a second row for a type would never be
// reached because Find stops at the first hit. Types may share a text key, as windFarm and
// seaWindFarm do, while their suffixes differ. The strings are used as keys exactly as spelled.
constexpr Vocab kVocab[] = {
    {eqType::jetFighter, "tFighters", "Fighters", 'A', 'A', 0},
    {eqType::lightFighter, "tLightFighters", "LightFighters", 'A', 'A', 0},
    {eqType::attackPlane, "tAttakPlanes", "AttakPlanes", 'A', 'A', 0},
    {eqType::bomber, "tBombers", "Bombers", 'A', 'A', 1},
    {eqType::transportPlane, "tTransportPlanes", "TransportPlanes", 'A', 'A', 0},
    {eqType::radarPlane, "tRadarPlanes", "RadarPlanes", 'A', 'A', 0},
    {eqType::attackHeli, "tAttackHelicopters", "AttackHelicopters", 'A', 'A', 0},
    {eqType::transportHeli, "tTransportHelicopters", "TransportHelicopters", 'A', 'A', 0},
    {eqType::defenseHeli, "tHelicopters", "Helicopters", 'A', 'A', 0},
    {eqType::attackDrone, "tAttackDrones", "AttackDrones", 'A', 'A', 0},
    {eqType::observerDrone, "tObserverDrones", "ObserverDrones", 'A', 'A', 0},
    {eqType::tank, "tTanks", "Tanks", 'L', 'D', 0},
    {eqType::static_aa, "tAAguns", "AAguns", 'L', 'D', 3},
    {eqType::vehicle_aa, "tAAvechicles", "AAvechicles", 'L', 'D', 3},
    {eqType::truck, "tTrucks", "Trucks", 'L', 0, 0},
    {eqType::convoyAmmo, "tAmmoConvoy", "AmmoConvoy", 'L', 'D', 2},
    {eqType::convoyFuel, "tFuelConvoy", "FuelConvoy", 'L', 'D', 2},
    {eqType::convoyTanks, "tTanksConvoy", "TanksConvoy", 'L', 'D', 0},
    {eqType::artillery, "tArtillery", "Artillery", 'L', 0, 0},
    {eqType::vehicle_aa_small, "tAAvechicles", "AAvechicles", 'L', 'D', 0},
    {eqType::train, "tTrain", "Train", 'L', 'D', 2},
    {eqType::trainFuel, "tFuelTrain", "FuelTrain", 'L', 'D', 2},
    {eqType::trainAmmo, "tAmmoTrain", "AmmoTrain", 'L', 'D', 2},
    {eqType::trainTanks, "tTanksTrain", "TanksTrain", 'L', 'D', 2},
    {eqType::boat, "tBoat", "Boat", 'N', 'N', 0},
    {eqType::cutter, "tCutter", "Cutter", 'N', 'N', 0},
    {eqType::destroyer, "tDestroyer", "Destroyer", 'N', 'N', 1},
    {eqType::cruiser, "tCruiser", "Cruiser", 'N', 'N', 1},
    {eqType::carrier, "tCarrier", "Carrier", 'N', 'N', 1},
    {eqType::containerShip, "tContainerShip", "ContainerShip", 'N', 'N', 1},
    {eqType::navalDrone, "tNavalDrone", "NavalDrone", 'N', 'N', 2},
    {eqType::oilTankerShip, "tOilTanker", "OilTanker", 'N', 'N', 1},
    {eqType::gasTankerShip, "tGasTanker", "GasTanker", 'N', 'N', 1},
    {eqType::bridge, "tBridge", "Bridge", 'L', 'D', 1},
    {eqType::refinery, "tRefinery", "Refinery", 'L', 'D', 1},
    {eqType::storage, "tStorage", "Storage", 'L', 'D', 1},
    {eqType::fuelTank, "tFuelTanks", "FuelTanks", 'L', 'D', 1},
    {eqType::factory, "tAmmoFactory", "AmmoFactory", 'L', 'D', 1},
    {eqType::airfield, "tAirfield", "Airfield", 'L', 'D', 1},
    {eqType::townAA, "tTownAA", "TownAA", 'L', 'D', 3},
    {eqType::headquaters, "tHeadquaters", "Headquaters", 'L', 'D', 1},
    {eqType::coalMine, "tCoalMine", "CoalMine", 'L', 'D', 0},
    {eqType::ourBase, "tOurBase", "OurBase", 'L', 'D', 0},
    {eqType::windFarm, "tWindFarm", "WindFarm", 'L', 'D', 1},
    {eqType::seaWindFarm, "tWindFarm", "SeaWindFarm", 'L', 'D', 1},
    {eqType::oilField, "tOilField", "OilField", 'L', 'D', 1},
};

const Vocab* Find(eqType e) {
    for (const Vocab& v : kVocab)
        if (v.e == e) return &v;
    return nullptr;
}

}  // namespace

std::string TaskTemplate::GetEqTypeTextKey(eqType e) {
    const Vocab* v = Find(e);
    return v ? v->key : "";
}

std::string TaskTemplate::GetEqTypeText(eqType e) {
    const std::string key = GetEqTypeTextKey(e);
    return key.empty() ? "" : Trl::Get(key);
}

std::string TaskTemplate::GetTaskText(eTask type, eqType e, bool showIgnore) {
    std::string prefix;
    // Used for object names: here the ignore kinds get fixed, untranslated words instead of an
    // empty text.
    if (showIgnore) {
        switch (type) {
            case eTask::ignoreFriend: prefix = "Friend"; break;
            case eTask::destroyEnemy: prefix = Trl::Get("tDestroy"); break;
            case eTask::ignoreEnemy: prefix = "Enemy"; break;
            case eTask::protectFriend: prefix = Trl::Get("tProtect"); break;
        }
    } else {
        // Task::GetText takes this empty string as the sign that the task has no line to show.
        if (type == eTask::ignoreEnemy || type == eTask::ignoreFriend) return "";
        prefix = Trl::Get(type == eTask::destroyEnemy ? "tDestroy" : "tProtect");
    }
    return prefix + " " + GetEqTypeText(e);
}

std::string TaskTemplate::GetTaskBriefing(eTask type, eqType e) {
    if (type == eTask::ignoreEnemy || type == eTask::ignoreFriend) return "";
    const Vocab* v = Find(e);
    // Destroying tanks gives BD_Tanks and protecting them BP_Tanks; a type without a row leaves
    // the bare prefix.
    return std::string(type == eTask::destroyEnemy ? "BD_" : "BP_") + (v ? v->suffix : "");
}

std::string TaskTemplate::GetTaskGeneral(eTask type, eqType e) {
    // Values below 20 give A for every task kind, before the table is consulted.
    if (static_cast<int>(e) < 20) return "A";
    const Vocab* v = Find(e);
    if (!v) return "";
    // The truck row holds L and 0, so once past the check above, a truck to destroy gives L and a
    // truck to protect gives an empty string.
    const char letter = type == eTask::destroyEnemy ? v->destroy : v->other;
    return letter ? std::string(1, letter) : "";
}

int TaskTemplate::GetSymbol(eqType e) {
    const Vocab* v = Find(e);
    // 0 is also used by rows of the table, so the result does not tell an unknown type from a
    // known one.
    return v ? v->symbol : 0;
}

void TaskTemplate::UpdateName() {
    // Changes the stored type and not just the name, so the text below and later readers see a
    // destroy task.
    if (type == eTask::ignoreEnemy && eType == eqType::jetFighter) type = eTask::destroyEnemy;
    std::string name = GetTaskText(type, eType, true);
    const int e = static_cast<int>(eType);
    // Only these ranges of type values get a count in the name. With num 4 and waves 2 the name
    // ends in "4 x 2", with a single wave just in "4".
    if (e <= 34 || (e >= 72 && e <= 101)) {
        name += " " + std::to_string(num);
        if (waves >= 2) name += " x " + std::to_string(waves);
    }
    if (gameObject()) gameObject()->SetName(name);
}
