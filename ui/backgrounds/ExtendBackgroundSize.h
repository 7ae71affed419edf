// Lengthens a window background downwards until it covers the listed content, keeping its top edge,
// then asks the slice builders on it to rebuild. Each fit starts from the size at creation.
#pragma once
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class ExtendBackgroundSize : public eng::Component {
    ZEL_COMPONENT(ExtendBackgroundSize, eng::Component)
public:
    std::vector<eng::Handle<eng::GameObject>> includeObjects;
    /// Free space below the lowest content, world units.
    float margin = 0.2f;
    bool started = false;
    /// A fit is due late in the frame.
    bool calculate = false;
    eng::Vector3 posOrg;
    eng::Vector3 scaleOrg;

    /// Fits the background to its content now (tried again next frame while it is inactive).
    void CalculateSize();
    /// Grows `bounds` by the object's rendered box and those of its active descendants.
    void CalculateMaxBounds(eng::GameObject* go, eng::Bounds& bounds) const;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
};
