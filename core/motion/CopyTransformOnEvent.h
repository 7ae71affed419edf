// Copies a source's world position and/or rotation onto this object at the chosen moments.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

class CopyTransformOnEvent : public eng::Component {
    ZEL_COMPONENT(CopyTransformOnEvent, eng::Component)
public:
    bool atCreation = false;
    bool atStart = false;
    bool whenEnabled = false;
    bool position = true;
    bool rotation = true;
    eng::Handle<eng::Transform> source;

    /// Copies now; nothing without a source.
    void Copy();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
};
