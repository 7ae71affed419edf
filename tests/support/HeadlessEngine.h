// The game's engine started headless on fixed 60 fps frames over the game's resources, with the log
// kept off the console: how the benchmarks run a scene.
#pragma once
#include "engine/base/Log.h"
#include "engine/io/Resources.h"
#include "engine/scene/Engine.h"

namespace zeltest {

inline void StartHeadlessEngine() {
    eng::Log::SetEcho(false);
    eng::EngineOptions o;
    o.headless = true;
    o.fixedFrameLength = 1.0f / 60.0f;
    eng::Engine::Init(o);
    eng::Resources::SetRoot(ZEL_RESOURCE_DIR);
}

}  // namespace zeltest
