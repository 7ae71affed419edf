// The colour-style screen pass: its instance, its quad and the developer switch that turns it off.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class ColorSetup : public eng::Component {
    ZEL_COMPONENT(ColorSetup, eng::Component)
public:
    static inline eng::Handle<ColorSetup> instance;
    /// The current colour style (0 hangar view, 1-5 biome + 1, 8 message box, 9 night).
    static inline int colorStyle = 0;
    /// The scene object of the screen pass.
    eng::Handle<eng::GameObject> quad;

    /// False while the developer switch dontUseColorSetup is set.
    static bool IsEnabled();
    /// Chooses the colour style. The screen pass has no style materials yet, so only the choice is kept.
    static void Set(int style);

    void Awake() override;
    void OnDestroy() override;
};
