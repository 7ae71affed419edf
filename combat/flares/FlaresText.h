// The HUD flare counter of the aircraft the player flies, with the flare-mode and manual-release buttons.
#pragma once
#include <cstdint>

#include "engine/scene/Component.h"

namespace eng {
class TextMesh;
}

class FlaresText : public eng::Component {
    ZEL_COMPONENT(FlaresText, eng::Component)
public:
    /// Shown while flares remain.
    eng::Handle<eng::GameObject> showCount;
    /// Shown otherwise.
    eng::Handle<eng::GameObject> showZero;
    eng::Handle<eng::TextMesh> textCount;
    /// The count shown; −1 before the first frame.
    int32_t flares = -1;

    void FlaresModeChange();
    void LaunchManualFlare();

    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void UpdateVisibility();
};
