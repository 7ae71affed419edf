/*
 * Checks the hull's side once, at Start, so a later change of side isn't followed. An object
 * without a hull, or with an empty list, counts as not matching and is removed or switched off.
 */
#include "core/conditions/ShowIfParty.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(ShowIfParty) {
    r.Field("showIfParty", &ShowIfParty::showIfParty);
    r.Field("destroyIfNotShow", &ShowIfParty::destroyIfNotShow);
}

void ShowIfParty::Start() {
    Hull* hull = GetComponent<Hull>();
    if (!hull) hull = gameObject()->GetComponentInParent<Hull>(true);
    if (hull && std::find(showIfParty.begin(), showIfParty.end(), hull->party) != showIfParty.end()) return;
    if (destroyIfNotShow)
        eng::Object::Destroy(gameObject());
    else
        gameObject()->SetActive(false);
}
