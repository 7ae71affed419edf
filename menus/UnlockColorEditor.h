// The gold offer of the paint shop's colour editor. The editor is always open, so a tap only tells a
// player short of gold so and spends nothing.
#pragma once
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace eng {
class TextMesh;
}

class UnlockColorEditor : public eng::Component {
    ZEL_COMPONENT(UnlockColorEditor, eng::Component)
public:
    int32_t price = 50;
    eng::Handle<eng::TextMesh> textPrice;

    void Click();
    void OnEnable() override;
};
