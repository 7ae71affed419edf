// A building object of the base location. A mission flown on the base keeps only as many of each kind
// as the career owns; in the base every object joins the registry that shows the owned number.
#pragma once
#include <array>
#include <cstdint>

#include "career/eCash.h"
#include "engine/scene/Component.h"

class BaseStructure : public eng::Component {
    ZEL_COMPONENT(BaseStructure, eng::Component)
public:
    eBuilding type = eBuilding::hangar;
    /// Per kind, the objects counted so far while a mission runs.
    static inline std::array<int32_t, 6> data{};

    static void Reset() { data.fill(0); }
    /// Counts one more object of the kind; true when the career owns fewer than counted.
    static bool CanDestroy(eBuilding kind);

    void Awake() override { Reset(); }
    void Start() override;
};
