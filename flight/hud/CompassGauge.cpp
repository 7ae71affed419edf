/*
 * Takes the flown aircraft's yaw from its rotation and turns it into a horizontal texture offset,
 * counted from the one recorded in Start.
 */
#include "flight/hud/CompassGauge.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Reflect.h"
#include "flight/PlaneSteering.h"
#include "flight/aircraft/PlaneBody.h"

using namespace eng;

namespace {
const char* const kMask = "_MaskTex";
}

ZEL_REGISTER(CompassGauge) {
    r.Field("rend", &CompassGauge::rend);
    r.Order(30);
}

float CompassGauge::EulerY(const Quaternion& q) {
    const float s = q.x * q.w - q.y * q.z;
    // s is half the sine of the pitch. Beyond about 87° up or down the general formula loses its
    // meaning, so yaw comes from y and x alone.
    if (s > 0.4995f) return 2 * std::atan2(q.y, q.x);
    if (s < -0.4995f) return -2 * std::atan2(q.y, q.x);
    return std::atan2(2 * (q.y * q.w + q.x * q.z), 1 - 2 * (q.x * q.x + q.y * q.y));
}

float CompassGauge::GetValue() const {
    PlaneBody* p = PlaneSteering::GetPlane();
    if (!p) return 0;
    float v = EulerY(p->transform()->rotation());
    // A yaw of -π/2 becomes 3π/2, which shifts the tape by 0.75.
    if (v < 0) v += 2 * Mathf::PI;
    return v;
}

void CompassGauge::Start() {
    mat = rend ? rend->material() : nullptr;
    if (mat) srcOffset = mat->GetTextureOffset(kMask);
}

void CompassGauge::LateUpdate() {
    if (rend && mat) mat->SetTextureOffset(kMask, Vector2(srcOffset.x - GetValue() / (2 * Mathf::PI), srcOffset.y));
}
