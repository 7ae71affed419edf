/*
 * Plays the intro for a player without finished missions and sends others straight to "base".
 * Awake hides the start button and the first text, and Start launches the timed routine. That
 * routine shows the text, plays the voice, prepares the mission and then reveals the button, whose
 * action loads "mission".
 */
#include "core/startup/BaseLoaderFromMenu.h"

#include "career/Player.h"
#include "core/audio/Radio.h"
#include "core/config/MUI_data.h"
#include "core/localization/Trl.h"
#include "engine/base/Log.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/SceneManager.h"
#include "missions/MissionGenerator.h"

ZEL_REGISTER(BaseLoaderFromMenu) {
    r.Field("tm", &BaseLoaderFromMenu::tm);
    r.Field("startButton", &BaseLoaderFromMenu::startButton);
    r.Message("StartNow", &BaseLoaderFromMenu::StartNow);
}

void BaseLoaderFromMenu::Awake() {
    if (eng::GameObject* b = startButton.get()) b->SetActive(false);
    if (!tm.empty())
        if (eng::TextMesh* t = tm[0].get()) t->gameObject()->SetActive(false);
}

void BaseLoaderFromMenu::Start() {
    SetTexts("");
    if (Player::finishedMissions != 0) {
        eng::SceneManager::LoadScene("base");
        return;
    }
    StartRoutine(StartFirstMission());
}

void BaseLoaderFromMenu::SetTexts(const std::string& text) {
    for (auto& h : tm)
        if (eng::TextMesh* t = h.get()) {
            t->SetText(text);
            // Sent after SetText, so receivers of the message find the new text in place.
            t->gameObject()->SendMessage("TextChanged");
        }
}

eng::Routine BaseLoaderFromMenu::StartFirstMission() {
    MUI_data::Set(eCheck::friendsOnRadar, true);
    int nation = static_cast<int>(Player::nation);
    // Keeps the index inside the intro array: with five entries, nation 5 or -1 falls back to 0.
    if (nation < 0 || nation >= static_cast<int>(intro.size())) {
        eng::Log::Error("BaseLoaderFromMenu: no intro for nation " + std::to_string(nation) + "; the US intro plays");
        nation = 0;
    }
    // Nation 2 gives "IntroRUS" as the voice name and "t_IntroRUS" as the text key.
    const std::string name = intro[nation];
    const std::string text = Trl::Get("t_" + name);
    if (!tm.empty())
        if (eng::TextMesh* t = tm[0].get()) t->gameObject()->SetActive(true);
    SetTexts(text);
    co_await eng::WaitForSeconds(1.5f);
    Radio::MessageI(name);
    co_await eng::WaitForSeconds(1.5f);
    if (MissionGenerator* g = GetComponent<MissionGenerator>()) g->InitFirstMission();
    // The button appears only after InitFirstMission, so the mission cannot be started from it
    // before it is prepared.
    if (eng::GameObject* b = startButton.get()) b->SetActive(true);
    MUI_data::Save();
}

void BaseLoaderFromMenu::StartNow() { eng::SceneManager::LoadScene("mission"); }
