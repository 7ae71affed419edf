// The base nurse's report on wounded pilots, after the mechanic's.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

class Nurse : public eng::Component {
    ZEL_COMPONENT(Nurse, eng::Component)
public:
    static int GetWoundedPilotsCount();
    /// The report's key for that many wounded pilots; "" for none.
    static const char* ReportKey(int wounded);
    void Start() override;

private:
    eng::Routine Report();
};
