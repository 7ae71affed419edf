/*
 * Keeps an aircraft turning about the world origin. Awake settles its radius, TeleportToStartPos
 * sets it on that circle, and State_FlyAround steers at a point that keeps moving ahead of it.
 * PlaceOnCircle accepts any AIPilot, which lets the helicopter circler share it.
 */
#include "forces/pilots/AIPilotAirplaneCircle.h"

#include <cmath>

#include "engine/base/TestReset.h"
#include "engine/base/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "flight/aircraft/PlaneBody.h"

using namespace eng;

ZEL_REGISTER(AIPilotAirplaneCircle) {
    r.Field("range", &AIPilotAirplaneCircle::range);
    r.Field("height", &AIPilotAirplaneCircle::height);
}

namespace {
// The constant exists for its initialiser, which registers the reset during static initialisation.
const bool registered = TestReset::Register(100, [] { AIPilotAirplaneCircle::ResetRangeSpread(); });
}

void AIPilotAirplaneCircle::Awake() {
    AIPilotAirplane::Awake();
    if (rangeSpreadMission.Changed()) rangeSpread = 0;
    // Counting up before use gives the first flyer 1, so a range of 3000 becomes 2880. The ninth
    // gets 3120, the tenth wraps to 0 and gets 2850.
    rangeSpread = (rangeSpread + 1) % rangeSpreadSize;
    range += rangeSpread * 30 - 150;
    transportPlane = true;
    SetState(ZEL_AI_STATE(AIPilotAirplaneCircle, State_FlyAround));
    SetAdditionalState({});
}

void AIPilotAirplaneCircle::PlaceOnCircle(AIPilot& pilot, float range, float height) {
    Transform* t = pilot.transform();
    const Vector3 from = t->position();
    Vector3 u(from.x, 0, from.z);
    // Over the origin there is no direction to keep: the aircraft goes to the origin itself, and
    // the zero tangent below makes it keep its rotation.
    u = u.magnitude() < 0.00001f ? Vector3::zero : u / u.magnitude();
    Vector3 p = u * range;
    RaycastHit hit;
    const bool onGround = Physics::Raycast(Vector3(p.x, 3000, p.z), Vector3::down, hit, 3200, groundLayerMask);
    p.y = onGround ? hit.point.y + height : height;
    // The operand order must agree with the 15-degree turn in State_FlyAround: from +x both lead
    // toward +z. Swapped, the aircraft would start facing against its circuit.
    const Vector3 tangent = Vector3::Cross(u, Vector3::up);
    const Quaternion rot = tangent.magnitude() > 0 ? Quaternion::LookRotation(tangent, Vector3::up) : t->rotation();
    if (PlaneBody* b = pilot.plane.get())
        b->Teleport(p, rot);
    else
        t->SetPositionAndRotation(p, rot);
}

void AIPilotAirplaneCircle::TeleportToStartPos() {
    PlaceOnCircle(*this, static_cast<float>(range), static_cast<float>(height));
}

void AIPilotAirplaneCircle::State_FlyAround(float dt) {
    Transform* t = transform();
    const Vector3 pos = t->position();
    const float c15 = std::cos(15 * Mathf::Deg2Rad), s15 = std::sin(15 * Mathf::Deg2Rad);
    Vector3 q(pos.x * c15 - pos.z * s15, 0, pos.x * s15 + pos.z * c15);
    // Scaling to range draws an aircraft that has drifted in or out back to its circle.
    q = q.normalized() * static_cast<float>(range);
    currTarget = Vector3(q.x, pos.y, q.z);
    Vector3 right(t->right().x, 0, t->right().z);
    right = right.normalized();
    const float c = Vector3::Dot((currTarget - pos).normalized(), right);
    // Limiting dt to 1 keeps a long frame from overshooting the wanted input.
    flyDirX += Mathf::Clamp(dt, 0.0f, 1.0f) * (Mathf::Clamp(-c, -1.0f, 1.0f) - flyDirX);
    Fly(flyDirX, 0, 1);
}
