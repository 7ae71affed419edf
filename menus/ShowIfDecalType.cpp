/*
 * Hides every listed object, then activates the one whose index equals the aircraft's layout type,
 * so no picture of an earlier aircraft stays visible.
 */
#include "menus/ShowIfDecalType.h"

#include "career/PlayerPlanes.h"
#include "engine/scene/Reflect.h"
#include "flight/aircraft/PlaneBody.h"
#include "menus/DecalsSetup.h"

using namespace eng;

ZEL_REGISTER(ShowIfDecalType) { r.Field("obj", &ShowIfDecalType::obj); }

void ShowIfDecalType::OnEnable() {
    PlaneBody* body = PlayerPlanes::planeBody.get();
    if (!body) return;
    for (auto& h : obj)
        if (GameObject* go = h.get()) go->SetActive(false);
    const DecalsSetup* setup = body->GetComponent<DecalsSetup>();
    // The list is already hidden here, so an aircraft without DecalsSetup shows no picture.
    if (!setup) return;
    // A layout type the list has no picture for shows none.
    const int32_t t = setup->GetDecalType();
    if (t >= 0 && static_cast<size_t>(t) < obj.size())
        if (GameObject* go = obj[static_cast<size_t>(t)].get()) go->SetActive(true);
}
