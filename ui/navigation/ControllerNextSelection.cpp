/*
 * Registers the four neighbour handles as named fields; the window's direction search reads them
 * before it compares positions.
 */
#include "ui/navigation/ControllerNextSelection.h"

#include "engine/scene/Reflect.h"

ZEL_REGISTER(ControllerNextSelection) {
    r.Field("left", &ControllerNextSelection::left);
    r.Field("right", &ControllerNextSelection::right);
    r.Field("top", &ControllerNextSelection::top);
    r.Field("bottom", &ControllerNextSelection::bottom);
}
