/*
 * Forwards a click on a loadout button to the current PlayerPlanes instance, passing the index the
 * button carries.
 */
#include "career/PlaneBaseLoadoutItem.h"

#include "career/PlayerPlanes.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"

using namespace eng;

ZEL_REGISTER(PlaneBaseLoadoutItem) {
    r.Field("icon1", &PlaneBaseLoadoutItem::icon1);
    r.Field("icon2", &PlaneBaseLoadoutItem::icon2);
    r.Field("name1", &PlaneBaseLoadoutItem::name1);
    r.Field("name2", &PlaneBaseLoadoutItem::name2);
    r.Field("details1", &PlaneBaseLoadoutItem::details1);
    r.Field("param", &PlaneBaseLoadoutItem::param);
    r.Message("Click", &PlaneBaseLoadoutItem::Click);
}

void PlaneBaseLoadoutItem::Click() {
    if (!clickEnabled) return;
    // The handle is resolved at each click, so without a live instance the click does nothing.
    if (PlayerPlanes* s = PlayerPlanes::instance.get()) s->Loadout(param);
}
