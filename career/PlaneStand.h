// The display stand of an aircraft template: a model shown on the ground (hangar, menus) is lifted
// and pitched as on a stand; the menu pictures read the framing values.
#pragma once
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace eng {
class Renderer;
}

class PlaneStand : public eng::Component {
    ZEL_COMPONENT(PlaneStand, eng::Component)
public:
    /// Height of the model's ground point above its origin.
    float y = 1.84f;
    /// Pitch in degrees of a model on its stand (negative: nose up).
    float angle = -15.68f;
    /// The mesh whose bounds frame the menu picture.
    eng::Handle<eng::Renderer> meshForPicture;
    eng::Vector3 add_picture_offset = eng::Vector3::zero;
    eng::Vector3 add_picture_bounds = eng::Vector3::zero;
    eng::Vector3 add_shadow_size = eng::Vector3::zero;
    static inline bool renderGizmoSelected = false;
    static inline bool renderGizmoAlways = false;

    /// Editing aids: take the stand values from the placed model (21 is the hangar floor's height),
    /// and put the model back where they say.
    void UpdateData();
    void RestorePosition();

    void Start() override;
};
