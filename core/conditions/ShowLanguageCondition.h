// Shows, hides (colliders and renderers off) or destroys its object by the language in use.
#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class ShowLanguageCondition : public eng::Component {
    ZEL_COMPONENT(ShowLanguageCondition, eng::Component)
public:
    std::vector<std::string> showForLanguage;
    bool reverseShowCondition = false;
    bool destroyIfNotShow = false;

    bool currEnabled = true;
    /// The frame in which the decision is made once more (0: none pending).
    int delayedUpdate = 0;

    bool Decide() const;
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Apply();
    std::vector<eng::Handle<eng::Component>> switchedOff_;
};
