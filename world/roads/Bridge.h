// A bridge over one straightened road segment: identical deck segments stretched so that a whole
// number of them fills the span, a cap at each end. Every segment is a hull; one is the mission's
// bridge target, and losing any segment counts the bridge as destroyed.
#pragma once
#include "combat/damage/Hull.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace eng {
class GameObject;
}

class Bridge : public eng::Component {
    ZEL_COMPONENT(Bridge, eng::Component)
public:
    /// The deck segment (the first one) and the end cap, children of the template.
    eng::Handle<eng::GameObject> prefab;
    eng::Handle<eng::GameObject> prefabEnd;

    /// 1 once any bridge was built, 0 after a deck segment of any bridge was destroyed.
    static inline int count = 0;
    static inline eParty party = eParty::none;
    static inline bool isObjective = false;

    /// Deck height whatever the ground.
    static constexpr float kDeckHeight = 20;

    /// Builds from s to e (their heights are not used).
    void Generate(const eng::Vector3& s, const eng::Vector3& e);
    void Destroyed() { count = 0; }

    /// The nearest whole number of segments of length seg in a span of length l (an exact half keeps
    /// the smaller count); at least one, so a short span still gets a stretched segment.
    static int SegmentCount(float l, float seg);
};
