/*
 * Start launches a routine that waits, then changes only the height and keeps x and z.
 */
#include "core/motion/StickToGround.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "forces/AIPilot.h"

using namespace eng;

ZEL_REGISTER(StickToGround) { r.Field("boat", &StickToGround::boat); }

void StickToGround::Start() { StartRoutine(Stick()); }

Routine StickToGround::Stick() {
    co_await WaitFrames(3);
    Vector3 p = transform()->position();
    if (boat) {
        transform()->SetPosition({p.x, 0, p.z});
        co_return;
    }
    // Out of the way first, so the ray does not meet the object itself.
    transform()->SetPosition({p.x, -100, p.z});
    RaycastHit hit;
    // The ray runs from 990 down to -10. If it hits nothing in the ground mask, the object stays
    // at -100.
    if (Physics::Raycast({p.x, 990, p.z}, Vector3::down, hit, 1000, AIPilot::groundLayerMask))
        transform()->SetPosition({p.x, hit.point.y, p.z});
}
