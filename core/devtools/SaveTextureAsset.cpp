/*
 * Registers the component and exposes its camera handle under the name "cam".
 */
#include "core/devtools/SaveTextureAsset.h"

#include "engine/scene/Reflect.h"

ZEL_REGISTER(SaveTextureAsset) { r.Field("cam", &SaveTextureAsset::cam); }
