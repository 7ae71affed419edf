/*
 * Advances the epoch and has each unit type reset its own counters, so units that stored an older
 * epoch no longer match.
 */
#include "forces/vehicles/MissionCounters.h"

#include "forces/vehicles/ConvoySetup.h"
#include "forces/vehicles/Factory.h"
#include "forces/vehicles/RoadVehicle.h"
#include "forces/vehicles/TrainSetup.h"

void MissionCounters::ResetForMission() {
    ++epoch;
    RoadVehicle::Reset();
    ConvoySetup::ResetCounters();
    TrainSetup::ResetCounters();
    Factory::ResetCounters();
}
