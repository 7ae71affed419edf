// zelvanith: the game, in a window or headless for tests and tools.
#include <cstdio>
#include <string>
#include <vector>

#include "app/ProgramOptions.h"
#include "engine/device/Device.h"
#include "engine/io/DataFolder.h"
#include "engine/io/KeyValueStore.h"
#include "engine/net/Http.h"
#include "engine/io/Resources.h"
#include "engine/math/Random.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"
#include "engine/scene/SceneManager.h"

namespace {
const char* kStartScene = "start";
}

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto opts = ProgramOptions::Parse(args, error);
    if (!opts) {
        if (error == "help") {
            std::fputs(ProgramOptions::Usage(), stdout);
            return 0;
        }
        std::fprintf(stderr, "zelvanith: %s\n%s", error.c_str(), ProgramOptions::Usage());
        return 2;
    }

    eng::Device::SetCommandLine(argc, argv);
    eng::Random::SeedFromClock();
    if (!opts->resources.empty()) eng::Resources::SetRoot(opts->resources);
    if (auto log = eng::DataFolder::FullPath("zelvanith.log")) eng::Log::SetFile(*log);

    eng::EngineOptions eo;
    eo.headless = opts->headless;
    eo.fixedFrameLength = opts->headless ? 1.0f / 60.0f : 0.0f;
    eng::Engine::Init(eo);

    const std::string scene = opts->scene.empty() ? kStartScene : opts->scene;
    if (!eng::SceneManager::SceneExists(scene)) {
        std::fprintf(stderr, "zelvanith: no scene named \"%s\" in %s/scenes\n", scene.c_str(),
                     eng::Resources::Root().c_str());
        return 2;
    }
    eng::SceneManager::LoadScene(scene);
    eng::Engine::Run(opts->frames);
    eng::Engine::Shutdown();
    // Before static destructors: nothing may still be writing when the program ends.
    eng::Http::Shutdown();
    eng::PlainStore::Instance().Flush();
    eng::SecureStore::Instance().Flush();
    return 0;
}
