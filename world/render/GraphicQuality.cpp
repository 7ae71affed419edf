#include "world/render/GraphicQuality.h"

#include "engine/scene/Reflect.h"

ZEL_REGISTER(GraphicQuality) {}
