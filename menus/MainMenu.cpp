#include "menus/MainMenu.h"

#include "career/Player.h"
#include "core/startup/StartApplication.h"
#include "engine/base/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/SceneManager.h"
#include "missions/MissionGenerator.h"
#include "ui/Fade.h"

ZEL_REGISTER(MainMenu) {
    r.Field("mainScreen", &MainMenu::mainScreen);
    r.Field("buttonStart", &MainMenu::buttonStart);
    r.Message("OnStartGame", &MainMenu::OnStartGame);
}

void MainMenu::Awake() {
    StartApplication::InitializeInEditorOtherScene();
    MissionGenerator::ClearMissionData();
    // No nation's career is open in the main menu.
    Player::SetIsInMainMenu();
    if (!instance) instance = eng::Handle<MainMenu>(this);
}

void MainMenu::OnDestroy() {
    if (instance.get() == this) instance = {};
}

void MainMenu::OnStartGame() {
    if (loading) return;
    StartRoutine(OnStartGameYielded());
}

eng::Routine MainMenu::OnStartGameYielded() {
    if (loading) co_return;
    loading = true;
    Fade::Out(1);
    co_await eng::WaitForSeconds(1);
    Player::SetNation(eNation::us);
    const char* next = Player::finishedMissions <= 0 ? "Intro" : "base";
    eng::Log::Info(std::string("MainMenu: career of nation 0 opened, loading ") + next);
    eng::SceneManager::LoadScene(next);
}
