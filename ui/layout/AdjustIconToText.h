// Places an icon just left or right of a text once the text has been broken and fitted.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

class AdjustIconToText : public eng::Component {
    ZEL_COMPONENT(AdjustIconToText, eng::Component)
public:
    /// Default: the icon's parent.
    eng::Handle<eng::GameObject> textObject;
    bool toLeft = false;
    /// In units scaled by the interface scale.
    float margin = 0;

    void OnEnable() override { AdjustToText(); }
    void AdjustToText();

private:
    eng::Routine Place();
};
