/*
 * Registers the fields of a paint scheme and its decals for reflection, so that a scheme component
 * can be filled from its resource.
 */
#include "career/PlaneColorSetupGO.h"

#include "engine/scene/Reflect.h"

ZEL_RECORD(Decal) { r.Field("id", &Decal::id); }

ZEL_RECORD(PlaneColorSetup) {
    r.Field("texAid", &PlaneColorSetup::texAid);
    r.Field("texBid", &PlaneColorSetup::texBid);
    r.Field("decals", &PlaneColorSetup::decals);
    r.Field("colors", &PlaneColorSetup::colors);
}

ZEL_REGISTER(PlaneColorSetupGO) { r.Field("cSetup", &PlaneColorSetupGO::cSetup); }
