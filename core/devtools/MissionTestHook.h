// A developer's and tests' way straight into a prepared campaign mission: with "--scene mission" and
// "-mission C M" on the command line, nation 0's career is opened and campaign C's mission M prepared
// before the mission starts; "-seed N" seeds the random generator first, so a run repeats itself;
// "-plane ID" flies that player plane instead of the nation's first, as a player who bought it would;
// "-plane A,B" flies A with B as its wingman. The guided tutorial runs in the first four missions, as
// for a new career; "-tutorial off" flies them as a player who skipped it.
#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class MissionTestHook : public eng::Component {
    ZEL_COMPONENT(MissionTestHook, eng::Component)
public:
    struct Choice {
        bool requested = false;
        int campaign = 0;
        int mission = 0;
        bool seeded = false;
        int seed = 0;
        std::string plane;
        bool tutorial = true;
        /// The career's nation (eNation); 0 (us) unless "-nation N" names another of the five.
        int nation = 0;
    };
    /// What the arguments ask for; numbers that are missing or not whole numbers from 0 up are
    /// logged and 0 serves. Nothing is requested without "--scene mission" and "-mission".
    static Choice ReadCommandLine(const std::vector<std::string>& args);
    /// Opens nation 0's career and prepares the mission; a campaign or mission that does not exist is
    /// logged and campaign 0's first mission serves, as does the start plane for a plane id that names
    /// no player plane. A mission after the first is flown by a career that has finished the
    /// missions before it; the tutorial step is that of a career at that point (over after the
    /// fourth mission, or with the tutorial off). False when nothing could be prepared.
    static bool Prepare(Choice c);

    /// The hook acts once per run, before the scene's mission starts.
    static inline bool used = false;

    void Awake() override;
};
