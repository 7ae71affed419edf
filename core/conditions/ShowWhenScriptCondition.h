// Asks another component a yes/no question every 0.2 s (a named message with a
// ShowWhenScriptConditionResult) and shows or hides this object's colliders and renderers, or deletes
// the object. A child with its own ShowWhenScriptCondition keeps control of its subtree.
#pragma once
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class ShowWhenScriptCondition : public eng::Component {
    ZEL_COMPONENT(ShowWhenScriptCondition, eng::Component)
public:
    eng::Handle<eng::GameObject> callbackObject;
    std::string callbackFunction;
    std::string callbackParam;
    bool destroyIfNotShow = false;
    float checkDelaySec = 0;
    float lastCheckTime = 0;
    bool currEnabled = true;
    std::vector<eng::Handle<eng::Collider>> disabledColliders;
    std::vector<eng::Handle<eng::Renderer>> disabledRenderers;

    /// Evaluates the condition now and applies it.
    void UpdateShowCondition();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    bool Condition();
    void UpdateShow(bool fromCreation, bool fromEnable);
    void Apply(bool show, bool fromEnable);
    void Hide();
    void SwitchOnAgain();
};
