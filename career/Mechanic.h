// The base mechanic's report on the planes: after a mission, or whenever a plane is damaged, once the
// fade, a short delay and any open window are over.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

class Mechanic : public eng::Component {
    ZEL_COMPONENT(Mechanic, eng::Component)
public:
    /// A mission was finished since the last base visit.
    static inline bool missionFinished = false;

    static void FinishedMission() { missionFinished = true; }
    static int GetDamagedPlanesCount();
    /// The report's key for that many damaged planes; "" when there is nothing to report.
    static const char* ReportKey(int damaged, bool afterMission);

    void Start() override;

private:
    eng::Routine Report(bool afterMission);
};
