/*
 * Registers the component without fields or messages; its enable handlers keep the flag.
 */
#include "menus/ResourcesMenu.h"

#include "engine/scene/Reflect.h"

ZEL_REGISTER(ResourcesMenu) {}
