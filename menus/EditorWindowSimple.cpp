/*
 * Marks the current plane's picture as out of date when the window goes off, then syncs it from
 * the hangar body.
 */
#include "menus/EditorWindowSimple.h"

#include "career/PlayerPlanes.h"
#include "engine/scene/Reflect.h"
#include "flight/aircraft/PlaneBody.h"
#include "menus/PlanePicture.h"

ZEL_REGISTER(EditorWindowSimple) {}

void EditorWindowSimple::OnDisable() {
    PlayerPlane* plane = PlayerPlanes::playerPlane.get();
    PlanePicture::SetDirty(plane);
    PlanePicture::Sync(plane, PlayerPlanes::planeBody.get());
}
