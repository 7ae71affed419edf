/*
 * Each frame turns the icon to the camera, rescales it by distance and sets the visibility of the
 * renderers collected in Awake. Without a camera the transform stays as it was, but visibility is
 * still updated.
 */
#include "core/interface/BillboardIcon.h"

#include "core/devtools/TestingHelper.h"
#include "core/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "flight/PlaneCamera.h"

using namespace eng;

ZEL_REGISTER(BillboardIcon) {}

void BillboardIcon::Awake() {
    auto own = gameObject()->GetComponents<Renderer>();
    if (own.empty()) own = gameObject()->GetComponentsInChildren<Renderer>(true);
    for (Renderer* r : own) rr.emplace_back(r);
}

void BillboardIcon::Update() {
    if (Transform* viewer = PlaneCamera::t.get()) {
        const Vector3 cam = viewer->position();
        transform()->LookAt(cam, Vector3::up);
        // Scale grows in step with distance, which cancels perspective: 100 units away gives 1.4,
        // 200 gives 2.8.
        const float s = 0.014f * Vector3::Distance(transform()->position(), cam);
        transform()->SetLocalScale({s, s, s});
    }
    TestingHelper* th = TestingHelper::instance.get();
    const bool show = !(Platform::test_build() && th && th->objectsIconsHidden);
    // Runs every frame, so a renderer switched elsewhere is set back here.
    for (auto& h : rr)
        if (Renderer* r = h.get(); r && r->enabled() != show) r->SetEnabled(show);
}
