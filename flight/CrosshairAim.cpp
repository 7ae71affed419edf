/*
 * Keeps a marker on the line from the camera to the aim-assist target, and shows a banner when the
 * marker comes on for an aircraft.
 */
#include "flight/CrosshairAim.h"

#include "combat/damage/Hull.h"
#include "core/localization/Trl.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "flight/PlaneCamera.h"
#include "flight/PlaneSteering.h"
#include "flight/aircraft/PlaneBody.h"
#include "flight/hud/Message.h"
#include "menus/Tutorial.h"

using namespace eng;

ZEL_REGISTER(CrosshairAim) {
    r.Field("dist2camera", &CrosshairAim::dist2camera);
    r.Order(20);
}

void CrosshairAim::Start() {
    r = Handle<Renderer>(gameObject()->GetComponentInChildren<Renderer>(true));
    if (Renderer* rr = r.get()) rr->SetEnabled(false);
}

void CrosshairAim::LateUpdate() {
    Renderer* rr = r.get();
    Hull* target = PlaneSteering::aimTarget.get();
    const bool shown = rr && rr->enabled();
    if (!target) {
        if (shown) rr->SetEnabled(false);
        return;
    }
    // The renderer's enabled flag doubles as the memory of the last frame, so the banner belongs
    // to the change from hidden to shown. It must be read before the marker is enabled below.
    if (!shown) {
        PlaneBody* plane = target->gameObject()->GetComponent<PlaneBody>();
        if (plane && Tutorial::step > 4) Message::Show(Trl::Get("tAimed") + "\n" + plane->GetPlaneNameShort(), 2);
    }
    if (rr) rr->SetEnabled(true);
    Transform* cam = PlaneCamera::t.get();
    if (!cam) return;
    Transform* self = transform();
    self->SetPosition(cam->position());
    self->LookAt(target->GetTargetPosition());
    self->Rotate(Vector3(0, 0, 45));
    // A fixed distance from the camera keeps the marker the same size however far the target is.
    self->SetPosition(self->position() + self->forward() * dist2camera);
}
