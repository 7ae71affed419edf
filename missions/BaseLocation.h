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

    /// The entries for the player's nation; none (logged) without an instance or an entry.
    static std::shared_ptr<eng::Template> GetBaseLocationPrefab();
    static std::shared_ptr<eng::Template> GetForestPrefab();

    void Awake() override;
    void OnDestroy() override;
};
