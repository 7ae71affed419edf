// The registry of a base location's building objects by kind: it shows exactly as many of each kind as
// the career has built and hides the rest.
#pragma once
#include <array>
#include <cstdint>

#include "career/eCash.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

namespace eng {
class GameObject;
}

/// The registered objects of one building kind.
struct BArray {
    static constexpr int kMax = 32;
    eBuilding type = eBuilding::hangar;
    std::array<eng::Handle<eng::GameObject>, kMax> data{};
    int32_t num = 0;
    /// False (logged) when the kind holds kMax objects already.
    bool Add(eng::GameObject* go);
};

class BaseStructures : public eng::Component {
    ZEL_COMPONENT(BaseStructures, eng::Component)
public:
    static inline std::array<BArray, 6> data{};
    /// The registry exists (a base location is loaded).
    static inline bool created = false;

    static void Add(eBuilding kind, eng::GameObject* go);
    /// Shows the first owned-many live objects of each kind and hides the rest.
    static void Apply();
    /// Objects registered of the kind; 0 before the registry exists.
    static int32_t GetTotalBuildingsCount(eBuilding kind);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    eng::Routine ApplyLater();
};
