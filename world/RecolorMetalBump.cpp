#include "world/RecolorMetalBump.h"

#include "engine/scene/Reflect.h"

ZEL_REGISTER(RecolorMetalBump) {
    r.Field("materialIdx", &RecolorMetalBump::materialIdx);
    r.Field("colors", &RecolorMetalBump::colors);
    r.Field("rand", &RecolorMetalBump::rand);
}
