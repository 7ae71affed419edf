// zelvanith: the game, in a window or headless for tests and tools.
#include <csignal>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/ProgramOptions.h"
#include "career/AirplaneMaterialManager.h"
#include "career/Player.h"
#include "core/config/GameConfig.h"
#include "core/devtools/MissionTestHook.h"
#include "core/devtools/TestPilot.h"
#include "core/platform/QualityLevels.h"
#include "core/platform/FPSSetup.h"
#include "core/startup/StartApplication.h"
#include "core/startup/StartupNotices.h"
#include "editor/EditorScriptCommands.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/base/Time.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/device/Display.h"
#include "engine/device/ScreenSettings.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptRunner.h"
#include "engine/io/DataFolder.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/Resources.h"
#include "engine/math/Random.h"
#include "engine/net/Http.h"
#include "engine/physics/JobHandle.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "career/CareerScriptCommands.h"
#include "menus/MenuScriptCommands.h"

namespace {
const char* kStartScene = "start";

// Scripted runs tap objects where the main camera shows them, and capture what the screen shows.
void HookScriptsToRendering() {
    eng::ScriptRunner::SetWorldToScreenHook([](eng::GameObject* go) -> std::optional<eng::Vector2> {
        eng::Camera* cam = eng::Camera::main();
        if (!cam || !go) return std::nullopt;
        const eng::Vector3 p = cam->WorldToScreenPoint(go->transform()->position());
        if (p.z <= 0) return std::nullopt;
        return eng::Vector2(p.x, p.y);
    });
    // Without GL there is no screen: the runner then says that screenshots need it.
    if (!eng::RenderSystem::hasGL()) return;
    // A relative name goes into the data folder's screenshots, never into the working folder.
    eng::ScriptRunner::SetScreenshotHook([](const std::string& file) {
        if (!file.empty() && file[0] == '/') return eng::RenderSystem::CaptureScreenshot(file);
        eng::DataFolder::CreateFolder("screenshots");
        auto full = eng::DataFolder::FullPath("screenshots/" + file);
        return full && eng::RenderSystem::CaptureScreenshot(*full);
    });
}

// The version the built-in config names (the one the menus show), read without starting the config.
std::string ProgramVersion() {
    const auto text = eng::Resources::LoadText(GameConfig::languageLocalizationDir + "/" + GameConfig::configFile);
    const std::string v = text ? GameConfig::GetConfigValue(GameConfig::ReadConfigValues(*text), GameConfig::keyApplicationVersion) : "";
    return v.empty() ? "(unknown version)" : v;
}

// The first line of each run's log: what ran, how, and where its files are.
std::string RunHeader(const std::vector<std::string>& args) {
    std::string line = "Zelvanith " + ProgramVersion() + ", arguments:";
    if (args.empty()) line += " none";
    for (const std::string& a : args) line += a.find_first_of(" \t\"") == std::string::npos ? " " + a : " \"" + a + "\"";
    return line + ", data folder: " + eng::DataFolder::Root();
}

const char* SignalName(int sig) {
    switch (sig) {
        case SIGINT: return "SIGINT";
        case SIGTERM: return "SIGTERM";
        default: return "a signal";
    }
}

// A run that starts in another scene than the start scene (a developer's or a test's entry) gets the
// one-time start-up that the start scene, or the main menu, runs; and the intro gets the nation that
// the main menu sets before it opens it.
void StartInScene(const std::string& scene) {
    StartApplication::InitializeInEditorOtherScene();
    AirplaneMaterialManager::CreateInstance();
    FPSSetup::Init();
    if (scene == "Intro") Player::SetNation(eNation::us);
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto opts = ProgramOptions::Parse(args, error);
    if (!opts) {
        if (error == "help") {
            std::fputs(ProgramOptions::Usage(eng::SceneManager::SceneNames()).c_str(), stdout);
            return 0;
        }
        std::fprintf(stderr, "zelvanith: %s\n%s", error.c_str(), ProgramOptions::Usage().c_str());
        return 2;
    }

    eng::Device::SetCommandLine(argc, argv);
    eng::Device::StopOnSignals();
    eng::Random::SeedFromClock();
    // "-seed N" seeds every run, one started from the menu too, so that it repeats itself.
    if (const MissionTestHook::Choice c = MissionTestHook::ReadCommandLine(args); c.seeded) eng::Random::InitState(c.seed);
    if (!opts->resources.empty()) eng::Resources::SetRoot(opts->resources);
    if (auto log = eng::DataFolder::FullPath("zelvanith.log")) eng::Log::SetFile(*log);
    eng::Log::Info(RunHeader(args));

    eng::EngineOptions eo;
    eo.headless = opts->headless;
    eo.fixedFrameLength = opts->headless ? 1.0f / static_cast<float>(opts->frameRate) : 0.0f;
    eo.paced = !opts->headless || opts->frames == 0;
    eng::Engine::Init(eo);
    // The menu's exit, a settings restart and a stop signal all end the run after the frame.
    eng::Engine::AddHook(eng::FramePhase::EndOfFrame, [] {
        if (eng::Device::QuitRequested()) eng::Application::Quit();
    });
    // A damaged career store is kept aside and a new one started; the first screen tells the player.
    StartupNotices::ReportDamagedStores();
    // A headless run's sound follows its fixed frames (radio calls end in game time), cast jobs
    // finish within the frame that polls them and sounds load at once: a seeded run repeats itself.
    if (opts->headless) {
        eng::AudioDevice::UseFrameClock();
        eng::JobHandle::SetWaitWhenPolled(true);
        eng::AudioClip::SetBackgroundLoadsAllowed(false);
    }
    eng::InputSystem::Init();
    const eng::RenderMode mode = !opts->headless ? eng::RenderMode::Window
                                 : opts->offscreenGL ? eng::RenderMode::Offscreen
                                                     : eng::RenderMode::Null;
    // Asked for a window, the program runs in one or tells why it cannot, once.
    eng::RenderSystem::windowFallsBack = false;
    eng::RenderSystem::Init(mode);
    if (mode == eng::RenderMode::Window && eng::RenderSystem::mode() != eng::RenderMode::Window) {
        std::fprintf(stderr, "zelvanith: cannot open a window: %s; run with --headless to go without one\n",
                     eng::RenderSystem::windowError().c_str());
        eng::RenderSystem::Shutdown();
        eng::InputSystem::Shutdown();
        return 1;
    }
    // The size and quality the settings window stored, where the display can show them.
    if (eng::RenderSystem::mode() == eng::RenderMode::Window)
        eng::ScreenSettings::ApplyAtStart(eng::PlainStore::Instance(), eng::Display::Instance());
    QualityLevels::ApplyStored();
    eng::Screen::SetSize(eng::RenderSystem::screenWidth(), eng::RenderSystem::screenHeight());
    eng::Screen::SetDpi(eng::RenderSystem::dpi());
    HookScriptsToRendering();

    const std::string scene = opts->scene.empty() ? kStartScene : opts->scene;
    if (!eng::SceneManager::SceneExists(scene)) {
        std::fprintf(stderr, "zelvanith: no scene named \"%s\" in %s/scenes\n", scene.c_str(),
                     eng::Resources::Root().c_str());
        return 2;
    }
    if (!eng::Resources::LoadJson("scenes/" + scene)) {
        std::fprintf(stderr, "zelvanith: the scene \"%s\" cannot be read\n", scene.c_str());
        return 2;
    }
    std::unique_ptr<eng::ScriptRunner> runner;
    if (!opts->script.empty()) {
        TestPilot::AddScriptCommand();
        MenuScriptCommands::Add();
        CareerScriptCommands::Add();
        EditorScriptCommands::Add();
        runner = std::make_unique<eng::ScriptRunner>();
        if (!runner->LoadFile(opts->script)) return 2;
    }
    if (scene != kStartScene) StartInScene(scene);
    eng::SceneManager::LoadScene(scene);
    if (runner) runner->Start();
    eng::Engine::Run(opts->frames);
    const int framesRun = eng::Time::frameCount();
    const int stopSignal = eng::Device::StopSignal();
    int code = 0;
    if (runner) {
        code = runner->exitCode();
        if (!runner->done()) {
            // Say what ended the run: a signal from outside is not a script that ran out of frames.
            if (stopSignal)
                std::fprintf(stderr, "zelvanith: stopped by %s at frame %d, before the script finished\n",
                             SignalName(stopSignal), framesRun);
            else if (eng::Application::quitRequested)
                std::fprintf(stderr, "zelvanith: asked to quit at frame %d, before the script finished\n", framesRun);
            else
                std::fprintf(stderr, "zelvanith: the script did not finish within %lld frames\n", opts->frames);
            code = code ? code : 1;
        }
    }
    if (stopSignal) code = 128 + stopSignal;
    eng::Engine::Shutdown();
    eng::AudioDevice::Close();
    eng::RenderSystem::Shutdown();
    eng::InputSystem::Shutdown();
    // Before static destructors: nothing may still be writing when the program ends.
    eng::Http::Shutdown();
    eng::PlainStore::Instance().Flush();
    eng::SecureStore::Instance().Flush();
    return code;
}
