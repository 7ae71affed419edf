// One seat of the hangar's seat row.
#pragma once
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace eng {
class Material;
class Renderer;
}

class PilotButton : public eng::Component {
    ZEL_COMPONENT(PilotButton, eng::Component)
public:
    eng::Handle<eng::Renderer> icon;
    // SetType shows it and SetMaterial hides it, so a seat with a portrait has no hand.
    eng::Handle<eng::GameObject> hand;
    // Both lists are indexed by skill; SetType takes the first for filled seats, the second for
    // empty ones.
    std::vector<std::shared_ptr<eng::Material>> typeMaterial, typeMaterialNoPilot;
    int seat = 0;
    int pilotType = 0;

    void SetType(int skill, bool filled);
    void SetMaterial(const std::shared_ptr<eng::Material>& portrait);
    void Click();
};
