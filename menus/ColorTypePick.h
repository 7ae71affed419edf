// One slot picker of the paint shop (a colour, texture A or B, or a decal slot): a tap fills the
// choice list for its slot; a colour picker's swatch shows the slot's colour.
#pragma once
#include <cstdint>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace eng {
class Renderer;
}

class ColorTypePick : public eng::Component {
    ZEL_COMPONENT(ColorTypePick, eng::Component)
public:
    /// The slot: 0-5 colours, 6 texture A, 7 texture B, 8-13 decal slots 0-5.
    int32_t type = 0;
    /// The swatch.
    eng::Handle<eng::Renderer> color;

    /// The picker tapped last.
    static inline ColorTypePick* instance = nullptr;

    void Click();
    /// The last tapped picker's swatch shows the colour.
    static void SetColor(eng::Color c);

    void OnEnable() override;
    void OnDestroy() override;

private:
    void ShowColor(eng::Color c);
};
