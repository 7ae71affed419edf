// A developer's and tests' way straight to a stored campaign in the editor: with "--scene editor" and
// "-campaign UID M" on the command line, the editor opens campaign UID at mission M, as it does when
// a test flight comes back; "-seed N" seeds the random generator first.
#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class EditorTestHook : public eng::Component {
    ZEL_COMPONENT(EditorTestHook, eng::Component)
public:
    struct Choice {
        bool requested = false;
        int campaignUID = 0;
        int mission = 0;
        bool seeded = false;
        int seed = 0;
    };
    /// What the arguments ask for; a number that is missing or not a whole number from 0 up is
    /// logged and nothing is requested.
    static Choice ReadCommandLine(const std::vector<std::string>& args);
    /// The hook acts once per run, before the editor is made.
    static inline bool used = false;

    void Awake() override;
};
