// Where a location's town may stand. In a mission with a town it places the town generator template
// there, tells it the size and, four frames later, asks it to generate.
#pragma once
#include <memory>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class TownLoader : public eng::Component {
    ZEL_COMPONENT(TownLoader, eng::Component)
public:
    eng::Vector2 size{3, 3};
    std::shared_ptr<eng::Template> prefab;

    void Start() override;

private:
    eng::Routine Load();
};
