/*
 * Asks the hangar aircraft for the slot whenever the control is enabled, then switches its
 * renderer, collider and children together. Its own object stays active, so the test runs again
 * when the screen is reopened.
 */
#include "menus/ShowIfDecal.h"

#include "career/PlayerPlanes.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "flight/aircraft/PlaneBody.h"
#include "menus/DecalsSetup.h"

using namespace eng;

ZEL_REGISTER(ShowIfDecal) { r.Field("decalType", &ShowIfDecal::decalType); }

void ShowIfDecal::OnEnable() {
    PlaneBody* body = PlayerPlanes::planeBody.get();
    // With no aircraft in the hangar the control stays as it was.
    if (!body) return;
    if (DecalsSetup* setup = body->GetComponent<DecalsSetup>()) {
        SetShown(setup->HasDecal(decalType));
        return;
    }
    // An aircraft without DecalsSetup counts as having no slot.
    SetShown(false);
    Log::Error("ShowIfDecal: the plane " + body->gameObject()->name() + " has no DecalsSetup in its template");
}

void ShowIfDecal::SetShown(bool shown) {
    if (auto* r = GetComponent<Renderer>()) r->SetEnabled(shown);
    if (auto* c = GetComponent<Collider>()) c->SetEnabled(shown);
    Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->gameObject()->SetActive(shown);
}
