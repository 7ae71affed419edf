// On a paint window: when it is hidden, the hangar plane's menu picture is rendered again, so the grid
// shows the new paint.
#pragma once
#include "engine/scene/Component.h"

class EditorWindowSimple : public eng::Component {
    ZEL_COMPONENT(EditorWindowSimple, eng::Component)
public:
    void OnDisable() override;
};
