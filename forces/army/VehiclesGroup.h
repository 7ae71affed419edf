// A catalogue template that stands for a mixed group: squadrons deploy its members in turn, placeholders
// pick one at random.
#pragma once
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace eng {
class Template;
}

class VehiclesGroup : public eng::Component {
    ZEL_COMPONENT(VehiclesGroup, eng::Component)
public:
    std::vector<std::shared_ptr<eng::Template>> vehicles;
};
