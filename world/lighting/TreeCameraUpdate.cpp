/*
 * Writes the same two shader globals that ForestLightEvaluation refreshes each frame, so a later
 * turn of this object goes unnoticed.
 */
#include "world/lighting/TreeCameraUpdate.h"

#include "engine/render/Shader.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"

using namespace eng;

ZEL_REGISTER(TreeCameraUpdate) {}

void TreeCameraUpdate::Start() {
    Shader::SetGlobalVector("_CameraRight", Vector4(transform()->right(), 0));
    Shader::SetGlobalVector("_CameraUp", Vector4(transform()->up(), 0));
}
