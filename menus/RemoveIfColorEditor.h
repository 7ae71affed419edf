// Removes its object when shown: the colour editor is always open, so what only its locked state
// shows has no place.
#pragma once
#include "engine/scene/Component.h"

class RemoveIfColorEditor : public eng::Component {
    ZEL_COMPONENT(RemoveIfColorEditor, eng::Component)
public:
    void OnEnable() override;
};
