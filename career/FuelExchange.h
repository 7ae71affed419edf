// The mechanic's offer to buy surplus fuel for gold, at one base visit in four, after the staff reports.
#pragma once
#include <utility>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

class FuelExchange : public eng::Component {
    ZEL_COMPONENT(FuelExchange, eng::Component)
public:
    /// Fuel sold and gold paid for the fuel held; {0, 0} below 1500.
    static std::pair<int, int> Offer(int fuel);
    void Start() override;

private:
    eng::Routine Run();
};
