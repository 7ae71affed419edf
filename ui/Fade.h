// The screen fade's state as others read it: whether it is fading in and its opacity.
#pragma once
#include "engine/scene/Component.h"

class Fade : public eng::Component {
    ZEL_COMPONENT(Fade, eng::Component)
public:
    static inline eng::Handle<Fade> instance;

    /// Fading from the covering screen back to the scene.
    bool fadingIn = false;
    /// The fade screen is shown.
    bool shown = false;
    /// Opacity of the fade screen, 0 clear to 1 covered.
    float val = 0;

    /// True while a fade exists and is fading in.
    static bool IsFadingIn();
    /// The fade screen's opacity while it is shown; 0 without a fade or while it is hidden.
    static float GetVal();

    void Awake() override;
    void OnDestroy() override;
};
