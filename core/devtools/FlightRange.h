// The flight range: a test scene's set-up that puts the first location, with its forest, town, roads
// and bridge, under a weather chosen on the command line around the player's flight group, for
// end-to-end flights and benchmarks ("-weather N" for 0..5, "-desert", "-night").
#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class FlightRange : public eng::Component {
    ZEL_COMPONENT(FlightRange, eng::Component)
public:
    /// The location template the range stands on.
    std::string location = "MISSIONS/LOCATION_0";

    struct Choice {
        int weather = 0;
        bool desert = false;
        bool night = false;
    };
    /// The weather the arguments ask for; a bad or out-of-range number is logged and weather 0 serves.
    static Choice ReadCommandLine(const std::vector<std::string>& args);

    /// Builds the location and loads the weather before the rest of the scene starts.
    void Awake() override;
    /// Reports the mission's game over once, and loudly should it ever be undone.
    void Update() override;

private:
    bool over_ = false;
    bool undone_ = false;
};
