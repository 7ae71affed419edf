/*
 * Keeps aircraft in a fixed table of handles and searches it by distance and angle off the nose.
 */
#include "flight/aircraft/PlaneManager.h"

#include "engine/scene/GameObject.h"
#include "flight/aircraft/PlaneBody.h"

void PlaneManager::Add(PlaneBody* newP) {
    // Sized once, so a slot whose aircraft is gone can be taken by a later one.
    if (planes.empty()) planes.resize(kSlots);
    for (auto& slot : planes) {
        if (!slot) {
            slot = eng::Handle<PlaneBody>(newP);
            return;
        }
    }
}

PlaneBody* PlaneManager::GetPlaneInFront(PlaneBody* myPlane, float range) {
    if (planes.empty() || !myPlane) return nullptr;
    const eng::Vector3 f = myPlane->transform()->forward();
    const eng::Vector3 p = myPlane->transform()->position();
    for (auto& slot : planes) {
        PlaneBody* other = slot.get();
        if (!other || other == myPlane) continue;
        const eng::Vector3 d = other->transform()->position() - p;
        const float along = eng::Vector3::Dot(f, d);
        if (along < 0) continue;
        const float dist = d.magnitude();
        // The quotient is the cosine off the nose: 95 along at distance 100 gives 0.95 and passes.
        // Testing dist > 0 first avoids dividing by zero.
        if (dist <= range && dist > 0 && along / dist > 0.93f) return other;
    }
    return nullptr;
}
