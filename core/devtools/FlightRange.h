// The flight range: a test scene's set-up that puts the first location, with its forest, town, roads
// and bridge, under a weather chosen on the command line around the player's flight group, for
// end-to-end flights and benchmarks ("-weather N" for 0..5, "-desert", "-night"). It arms the group
// with bombs and guided rockets, makes the town's bridge an enemy target, and logs what a scripted
// flight cannot see otherwise: the take-off, hits on the bridge, the rocket lock and its launches.
#pragma once
#include <string>
#include <vector>

#include "combat/projectiles/MissileTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class Hull;
class PlaneBody;

class FlightRange : public eng::Component {
    ZEL_COMPONENT(FlightRange, eng::Component)
public:
    /// The location template the range stands on.
    std::string location = "MISSIONS/LOCATION_0";
    /// What every aircraft of the group carries, whatever its own loadout.
    eMissileModel bombModel = eMissileModel::bomb_gravity_GBU_12_Paveway;
    int bombs = 4;
    eMissileModel rocketModel = eMissileModel::rocket_guided_ground_AGM_65_Maverick;
    int rockets = 4;

    struct Choice {
        int weather = 0;
        bool desert = false;
        bool night = false;
    };
    /// The weather the arguments ask for; a bad or out-of-range number is logged and weather 0 serves.
    static Choice ReadCommandLine(const std::vector<std::string>& args);

    /// Builds the location and loads the weather before the rest of the scene starts.
    void Awake() override;
    /// Makes the group's first ground probes real ones.
    void Start() override;
    /// Arms the group once its bays have loaded, then reports the flight's events; reports the
    /// mission's game over once, and loudly should it ever be undone.
    void Update() override;
    /// The bridge belongs to no side again for the scenes after.
    void OnDestroy() override;

private:
    void Arm();
    void WatchFlight();

    int frames_ = 0;
    bool armed_ = false;
    bool over_ = false;
    bool undone_ = false;
    // The take-off: the flown aircraft's height above the ground at its first frame.
    eng::Handle<PlaneBody> firstPlane_;
    bool groundFound_ = false;
    bool startedLow_ = false;
    bool tookOff_ = false;
    // The bridge's deck segments and the hit points last seen.
    std::vector<eng::Handle<Hull>> deck_;
    std::vector<int> deckHP_;
    // The rocket lock and the flown aircraft's rockets last seen.
    eng::Handle<Hull> lock_;
    eng::Handle<PlaneBody> rocketPlane_;
    int rocketsLeft_ = -1;
};
