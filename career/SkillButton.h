// One row of the base-skills list: a base skill learned level by level for experience.
#pragma once
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace eng {
class Material;
class Renderer;
class TextMesh;
}

class SkillButton : public eng::Component {
    ZEL_COMPONENT(SkillButton, eng::Component)
public:
    static constexpr int kNone = 11;
    int skill = kNone;
    eng::Handle<eng::Renderer> icon, progress;
    eng::Handle<eng::TextMesh> tm, tmD, tmP;
    eng::Handle<eng::GameObject> buttonLearn, labelMaxLevel;
    int lastExp = -1;

    /// Experience for the next level; 0 at the top level 5.
    static int Price(int level);
    /// Learns one level; false, nothing changed, when refused.
    static bool Learn(int skill);

    void SetSkill(int s, const std::shared_ptr<eng::Material>& iconMaterial);
    void Print();
    void Click();
    void OnEnable() override;
    void Update() override;
};
