/*
 * Applies the low-quality option once after a start delay and again whenever it differs from the
 * value last applied. Begin sets ready after that first Change, and Update does nothing before
 * then, so early option changes wait too.
 */
#include "world/render/GraphicQuality.h"

#include "core/config/MUI_data.h"
#include "engine/base/TestReset.h"
#include "engine/render/Shader.h"
#include "engine/scene/Reflect.h"
#include "world/L_O_D.h"
#include "world/sky/Weather.h"

using namespace eng;

ZEL_REGISTER(GraphicQuality) {}

void GraphicQuality::Start() { StartRoutine(Begin()); }

Routine GraphicQuality::Begin() {
    // The world's builders register their objects in the first frames.
    co_await WaitFrames(16);
    Change();
    ready = true;
}

void GraphicQuality::Update() {
    if (ready && MUI_data::Get(eCheck::fogOff) != lowRes) Change();
}

void GraphicQuality::Change() {
    lowRes = MUI_data::Get(eCheck::fogOff);
    Weather::changeQuality = true;
    // Handles with no object behind them are skipped; one filled in later keeps its state until
    // the next Change.
    for (const Handle<GameObject>* h : {&forest, &clouds, &cirrus})
        if (GameObject* go = h->get()) go->SetActive(!lowRes);
    Shader::globalMaximumLOD = lowRes ? kLowShadersLOD : maxShadersLOD;
    L_O_D::mul = lowRes ? 0.8f : 1.0f;
}

[[maybe_unused]] static const bool kGraphicQualityTestReset = TestReset::Register(5, [] {
    GraphicQuality::forest = {};
    GraphicQuality::clouds = {};
    GraphicQuality::cirrus = {};
    GraphicQuality::maxShadersLOD = 300;
    Shader::globalMaximumLOD = 1000;
});
