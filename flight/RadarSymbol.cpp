#include "flight/RadarSymbol.h"

#include "engine/scene/Reflect.h"

ZEL_REGISTER(RadarSymbol) {}
