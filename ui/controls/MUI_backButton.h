// Turns the back key into a "Click" on the back button nearest to the UI camera (smallest world z),
// once per key press however many back buttons run.
#pragma once
#include "engine/scene/Component.h"

class MUI_backButton : public eng::Component {
    ZEL_COMPONENT(MUI_backButton, eng::Component)
public:
    /// Interface sound played with the click; negative: none.
    int soundNum = 0;
    /// Unscaled time at which a back button last handled the key.
    static inline float handledBackTime = 0;

    void Update() override;
};
