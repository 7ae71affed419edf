// The mission editor's free camera: its instance, through which world rendering views when no
// flight camera exists.
#pragma once
#include "engine/scene/Component.h"

class EditorCamera : public eng::Component {
    ZEL_COMPONENT(EditorCamera, eng::Component)
public:
    static inline eng::Handle<EditorCamera> instance;

    void Awake() override;
    void OnDestroy() override;
};
