// The hangar plane screen's statics that the aircraft reads: the aircraft on show and the basic-mode
// price factors.
#pragma once
#include "engine/scene/GameObject.h"

class PlaneBody;

class PlayerPlanes {
public:
    /// The aircraft standing in the hangar, or none.
    static inline eng::Handle<eng::GameObject> currentPlane;
    /// Its aircraft body, set by the hangar screen with it.
    static inline eng::Handle<PlaneBody> planeBody;
    /// Basic-mode price factors for prices below 300, from 300 to 499, and from 500.
    static inline float priceMultiply1_basicMode = 1.5f;
    static inline float priceMultiply2_basicMode = 1.35f;
    static inline float priceMultiply3_basicMode = 1.2f;
};
