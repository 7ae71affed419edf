// A target of a town: a building or vehicle that the factory, airfield and town anti-aircraft tasks
// count. Each factory counts itself once when it starts and uncounts itself when it is removed; the
// mission start puts the counters back.
#pragma once
#include "engine/scene/Component.h"

class Factory : public eng::Component {
    ZEL_COMPONENT(Factory, eng::Component)
public:
    /// Factories present in the mission, and those counted since it started.
    static inline int count = 0;
    static inline int max = 0;

    static void ResetCounters() { count = max = 0; }

    void Start() override;
    void OnDestroy() override;

private:
    eng::Routine StartYielded();
    bool counted_ = false;
    int epoch_ = -1;
};
