/*
 * Turns the angle between sunlight and camera heading into two side colours for the forest shader,
 * reading the viewer and the weather's colours afresh each frame while the sun's direction is
 * found only once.
 */
#include "world/lighting/ForestLightEvaluation.h"

#include <algorithm>

#include "editor/EditorCamera.h"
#include "engine/render/Light.h"
#include "engine/render/Shader.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "flight/PlaneCamera.h"
#include "missions/MissionGenerator.h"
#include "world/sky/Weather.h"

using namespace eng;

ZEL_REGISTER(ForestLightEvaluation) {
    r.Field("direct", &ForestLightEvaluation::direct);
    r.Field("directS", &ForestLightEvaluation::directS);
    r.Field("ambient", &ForestLightEvaluation::ambient);
}

namespace {

// Drops the height and scales to length 1. A vertical input gives zero, so the dot products made
// from it are 0 and not NaN.
Vector3 Horizontal(Vector3 v) {
    v.y = 0;
    return v.magnitude() > 1e-5f ? v.normalized() : Vector3::zero;
}

}  // namespace

void ForestLightEvaluation::Start() { StartRoutine(FindSun()); }

Routine ForestLightEvaluation::FindSun() {
    // The weather places its sun in the meantime.
    co_await WaitFrames(3);
    // If there is no sun by now, the diagonal stays for good, since Start runs this routine once.
    sunDir = Horizontal(Weather::sun ? Weather::sun->forward() : Vector3(1, 0, 1));
}

void ForestLightEvaluation::Update() {
    Transform* cam = EditorCamera::instance ? EditorCamera::instance->transform() : PlaneCamera::t.get();
    // Without a viewer there is nothing to turn the trees toward: the frame keeps the last values.
    if (!cam) return;
    const Vector3 right = cam->right(), up = cam->up();
    Shader::SetGlobalVector("_CameraRight", Vector4(right, 0));
    Shader::SetGlobalVector("_CameraUp", Vector4(up, 0));
    const Vector3 rf = Horizontal(right);
    // The heading is the right axis turned a quarter: (1, 0, 0) gives (0, 0, 1). Taken from the
    // right axis, it still holds when the camera looks straight down.
    const Vector3 f(-rf.z, 0, rf.x);
    // 1 when the light travels the way the camera looks, -1 when the camera looks into the sun.
    const float e = Vector3::Dot(sunDir, f);
    const Color A = RenderSettings::ambientLight;
    const float h = ambient.Evaluate(e);
    dotF = direct.Evaluate(e);
    const float n = MissionGenerator::nightMission ? 0.5f : 1.0f;
    const float side = Vector3::Dot(sunDir, rf);
    // Light travelling toward the camera's right falls on the trees' left sides.
    dotR = directS.Evaluate(side);
    const float mR = std::clamp(dotR + dotF, 0.0f, 1.2f);
    Shader::SetGlobalColor("_PalmLightL", (A * h + Weather::sunColor * mR) * n);
    dotL = directS.Evaluate(-side);
    const float mL = std::clamp(dotL + dotF, 0.0f, 1.2f);
    Shader::SetGlobalColor("_PalmLightR", (A * h + Weather::sunColor * mL) * n);
}
