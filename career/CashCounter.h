// The base screens' small counters: one currency, and the upkeep with the planes, crew and pilots it
// is made of. Each writes its text only when the value changed.
#pragma once
#include <cstdint>
#include <string>

#include "career/eCash.h"
#include "engine/scene/Component.h"

class CashCounter : public eng::Component {
    ZEL_COMPONENT(CashCounter, eng::Component)
public:
    eCash type = eCash::gold;
    /// The amount shown; -1 before the first.
    int64_t cash = -1;

    /// Below 10000 the number; from there thousands with one decimal and the kilo suffix.
    static std::string GetFormattedValue(int32_t v);

    void Start() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    void Refresh();
};

class BaseCostCounter : public eng::Component {
    ZEL_COMPONENT(BaseCostCounter, eng::Component)
public:
    /// The upkeep shown; -1 before the first.
    int64_t cash = -1;

    void Start() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    void Refresh();
};
