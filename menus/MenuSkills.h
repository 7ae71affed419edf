// The base-skills list: one skill row per entry of a fixed skill order, made from a row template.
#pragma once
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace eng {
class Material;
}

class MenuSkills : public eng::Component {
    ZEL_COMPONENT(MenuSkills, eng::Component)
public:
    /// The row template and a placed copy whose position gives the step to the next row.
    eng::Handle<eng::GameObject> skillButton;
    eng::Handle<eng::GameObject> skillButtonNext;
    /// eSkills values in the order shown, and their icons (parallel; a missing icon keeps the template's).
    std::vector<int> skillsOrder;
    std::vector<std::shared_ptr<eng::Material>> skillMaterials;

    void Start() override;
};
