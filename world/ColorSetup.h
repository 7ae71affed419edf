// The colour-style screen pass: its instance, its quad and the developer switch that turns it off.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class ColorSetup : public eng::Component {
    ZEL_COMPONENT(ColorSetup, eng::Component)
public:
    static inline eng::Handle<ColorSetup> instance;
    /// The scene object of the screen pass.
    eng::Handle<eng::GameObject> quad;

    /// False while the developer switch dontUseColorSetup is set.
    static bool IsEnabled();

    void Awake() override;
    void OnDestroy() override;
};
