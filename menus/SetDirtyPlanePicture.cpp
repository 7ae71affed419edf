/*
 * Forwards two messages to PlanePicture for whichever plane PlayerPlanes holds at that moment; the
 * component keeps no state of its own.
 */
#include "menus/SetDirtyPlanePicture.h"

#include "career/PlayerPlanes.h"
#include "engine/scene/Reflect.h"
#include "flight/aircraft/PlaneBody.h"
#include "menus/PlanePicture.h"

ZEL_REGISTER(SetDirtyPlanePicture) {
    r.Message("Click", &SetDirtyPlanePicture::Click);
    r.Message("Sync", &SetDirtyPlanePicture::Sync);
}

void SetDirtyPlanePicture::Click() { PlanePicture::SetDirty(PlayerPlanes::playerPlane.get()); }

void SetDirtyPlanePicture::Sync() { PlanePicture::Sync(PlayerPlanes::playerPlane.get(), PlayerPlanes::planeBody.get()); }
