// Per nation, the location resource of the player's own base and its forest.
#pragma once
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class BaseLocation : public eng::Component {
    ZEL_COMPONENT(BaseLocation, eng::Component)
public:
    /// Indexed by eNation.
    std::vector<std::shared_ptr<eng::Template>> forestPrefab;
    std::vector<std::shared_ptr<eng::Template>> locationPrefab;
    static inline eng::Handle<BaseLocation> instance;
    /// Made from this resource on first use when no scene brought one.
    static constexpr const char* kResource = "MISSIONS/BaseLocation";

    /// The entries for the player's nation (nation 0 while none is chosen); none, logged, without an entry.
    static std::shared_ptr<eng::Template> GetBaseLocationPrefab();
    static std::shared_ptr<eng::Template> GetForestPrefab();

    void Awake() override;
    void OnDestroy() override;
};
