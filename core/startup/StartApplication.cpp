/*
 * Sets the process up once and then leaves the start scene. Awake calls Init, which reads the
 * command line on PC builds. Start launches a routine that sets up the frame rate, waits, and
 * loads either the cloud save scene or the menu. Init is static, so it can also run from another
 * scene without this component.
 */
#include "core/startup/StartApplication.h"

#include <cctype>

#include "core/config/GameConfig.h"
#include "core/localization/Trl.h"
#include "core/platform/FPSSetup.h"
#include "core/platform/Platform.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/Ascii.h"
#include "engine/text/Number.h"
#include "online/CloudSave_Config.h"
#include "online/CloudSave_Game.h"

ZEL_REGISTER(StartApplication) {
    r.Message("OnClickConfirmSteamNotInitialized", &StartApplication::OnClickConfirmSteamNotInitialized);
    r.Order(-100);
}

namespace {
}  // namespace

void StartApplication::Init() {
    if (initialized) return;
    // Set before the work begins, so a nested or repeated call returns at once.
    initialized = true;
    eng::Log::Info(std::string("deviceType=") + eng::Device::DeviceTypeName());
    Trl::InitCalendars();
    Platform::CheckDevMode();
    if (!Platform::PC()) return;
    // The default comes before the command line is read; the other way round it would overwrite a
    // -vSyncCount argument.
    eng::Application::vSyncCount = 1;
    ReadCommandLine(eng::Device::CommandLineArgs());
}

void StartApplication::ReadCommandLine(const std::vector<std::string>& args) {
    size_t i = 0;
    while (i < args.size()) {
        const bool vsync = eng::Ascii::EqualsIgnoreCase(args[i], "-vSyncCount");
        const bool fps = !vsync && eng::Ascii::EqualsIgnoreCase(args[i], "-fps");
        // An option in last place has no value to read and is passed over like an unknown
        // argument.
        if ((vsync || fps) && i + 1 < args.size()) {
            int value = 0;
            if (eng::Number::TryParse(args[i + 1], value)) {
                if (vsync) {
                    eng::Log::Info("StartApplication changed vSyncCount = " + std::to_string(value));
                    eng::Application::vSyncCount = value;
                } else {
                    eng::Log::Info("StartApplication changed frameRate = " + std::to_string(value));
                    FPSSetup::forceFrameRate = value;
                }
            }
            // The value is consumed even when it does not parse. In "-fps -vSyncCount 0" the
            // second word is taken as the bad value of -fps, and the lone 0 is then ignored.
            i += 2;
        } else {
            ++i;
        }
    }
}

void StartApplication::Awake() { Init(); }

void StartApplication::Start() { StartRoutine(StartYielded()); }

eng::Routine StartApplication::StartYielded() {
    co_await eng::NextFrame();
    // Awake has already run Init, so a frame rate forced on the command line is in place here.
    FPSSetup::Init();
    if (Platform::android() && !Platform::noAds() && GameConfig::GetConfigValueAsBool("ShowBannerInMainMenu"))
        co_await eng::WaitForSeconds(2.5f);
    else
        co_await eng::WaitFrames(10);
    eng::SceneManager::LoadScene(CloudSave_Game::IsCloudEnabled() ? CloudSave_Config::cloudSaveSceneName : "menu");
}

void StartApplication::OnClickConfirmSteamNotInitialized() { eng::Application::Quit(); }
