// Labels of the exchange window: an exchange rate, and the fuel the next mission takes.
#pragma once
#include <string>

#include "engine/scene/Component.h"

class ExchangePrice : public eng::Component {
    ZEL_COMPONENT(ExchangePrice, eng::Component)
public:
    /// 0 fuel for 1 gold, 1 silver for 1 gold, 2 fuel for 5 silver, 3 silver for 5 experience.
    int type = 0;
    static std::string Text(int type);
    void OnEnable() override;
};

class FuelForMission : public eng::Component {
    ZEL_COMPONENT(FuelForMission, eng::Component)
public:
    void OnEnable() override;
};
