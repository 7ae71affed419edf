/*
 * Looks at one pixel drawn by its own camera and stores the resulting shader detail in
 * GraphicQuality::maxShadersLOD, which GraphicQuality::Change reads when it applies high quality.
 * With no camera or no picture the stored value stays, and the object destroys itself in either
 * case.
 */
#include "world/render/TestShader.h"

#include <cstdio>
#include <string>

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ShaderProbe.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "world/render/GraphicQuality.h"

using namespace eng;

ZEL_REGISTER(TestShader) {}

namespace {
std::string ColorText(const Color& c) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "RGBA(%.3f, %.3f, %.3f, %.3f)", c.r, c.g, c.b, c.a);
    return buf;
}
}  // namespace

// A pixel of 0.05 in each channel sums to 0.15 and gives 300; 0.03 in each gives 200.
int TestShader::LODFor(const Color& c) { return c.r + c.g + c.b > 0.1f ? 300 : 200; }

void TestShader::Start() {
    Color pixel;
    Camera* cam = GetComponent<Camera>();
    if (cam && ShaderProbe::Pixel(*cam, 5, 5, pixel)) {
        GraphicQuality::maxShadersLOD = LODFor(pixel);
        Log::Info("TestShader color=" + ColorText(pixel) + " Max Shaders LOD set to :" +
                  std::to_string(GraphicQuality::maxShadersLOD));
    } else {
        // Nothing was drawn to look at: a black pixel here would say nothing about the shaders.
        Log::Info("TestShader: no picture to probe; Max Shaders LOD stays " +
                  std::to_string(GraphicQuality::maxShadersLOD));
    }
    Object::Destroy(gameObject());
}
