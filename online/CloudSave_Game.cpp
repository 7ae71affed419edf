/*
 * Adapts the cloud-save kit to this game by forwarding each question to the career, the
 * translations, the scenes or the menu's objects. Saves go out and come in through Player, and
 * this class keeps no state of its own. Comparing two sets runs in two stages: a cheap check of
 * counts and data first, then the career's own comparison when that check cannot decide.
 */
#include "online/CloudSave_Game.h"

#include "career/Player.h"
#include "core/localization/Trl.h"
#include "core/platform/Platform.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "ui/audio/MUI_Sound.h"
#include "ui/dialogs/MUI_ShowHide.h"

ZEL_REGISTER(CloudSave_Game) {}

bool CloudSave_Game::IsCloudEnabled() { return !Platform::testVersionWithoutSaves() && !Platform::nintendoSwitch(); }

// Returns true when `result` has been decided; on false `result` is left unwritten and must not be
// read. With no saves in a and two in b the answer is Worse, with one in a and none in b it is
// Better. Conflict never comes from here.
bool CloudSave_Game::CompareTrivially(const CloudSave_Saves& a, const CloudSave_Saves& b, CompareSaveResult& result) {
    if (a.GetSavesCount() == 0) {
        result = b.GetSavesCount() == 0 ? CompareSaveResult::Equal : CompareSaveResult::Worse;
        return true;
    }
    if (b.GetSavesCount() == 0) {
        result = CompareSaveResult::Better;
        return true;
    }
    if (a.GetSavesCount() != b.GetSavesCount()) return false;
    // The counts are equal by now, so walking a's names is enough; the first differing data leaves
    // the decision to the caller.
    for (const auto& [name, save] : a.saves)
        if (save.save != b.GetSave(std::string_view(name))) return false;
    result = CompareSaveResult::Equal;
    return true;
}

std::string CloudSave_Game::GetTextsLanguageID() { return Trl::GetLanguage(); }

std::string CloudSave_Game::TranslateText(const std::string& text) {
    // Only text beginning with a lower-case t is looked up as a translation key; other text,
    // including empty text, comes back unchanged.
    return !text.empty() && text[0] == 't' ? Trl::Get(text) : text;
}

void CloudSave_Game::BackToMainMenuScene() { eng::SceneManager::LoadScene("menu"); }

// Null when the camera or the child path is not found, so callers must check the result.
eng::GameObject* CloudSave_Game::GetCloudStatusLineObject() {
    eng::GameObject* camera = eng::GameObject::Find("MUI_Camera");
    if (!camera) return nullptr;
    eng::Transform* t = camera->transform()->Find("MENU/Anchor lower left/Cloud_Status_Text");
    return t ? t->gameObject() : nullptr;
}

bool CloudSave_Game::ShowCloudSavesConflictMessageBox() {
    const std::string& scene = eng::SceneManager::activeSceneName();
    if (scene.size() != 4 || !CloudSave_Saves::SameName(scene, "menu")) return false;
    eng::GameObject* camera = eng::GameObject::Find("MUI_Camera");
    eng::Transform* box = camera ? camera->transform()->Find("CloudConflictMessage") : nullptr;
    if (!box) return false;
    // Hiding comes before the box is activated, so the box is shown last; a camera without this
    // component still gets the box.
    if (auto* showHide = camera->GetComponent<MUI_setup_ShowHide>()) showHide->MUISetupHideAll(true);
    box->gameObject()->SetActive(true);
    return true;
}

void CloudSave_Game::PlaySound(SoundType sound) {
    if (sound == SoundType::ClickButton) MUI_Sound::Play(0);
}

// The career's side of the cloud save.
uint32_t CloudSave_Game::GetSaveCloudUserId() { return Player::GetSaveCloudUserId(); }
CloudSave_Saves CloudSave_Game::ExportGameSaves() { return Player::ExportCloudSave(); }
bool CloudSave_Game::ImportGameSave(const CloudSave_Saves& saves) { return Player::ImportCloudSave(saves); }
void CloudSave_Game::DeleteLocalSaveOnRegister() { Player::DeleteSaveOnRegisterNewCloudAccount(); }
std::string CloudSave_Game::GetSavePreviewLabels() { return Player::GetSavePreviewLabels(); }
std::string CloudSave_Game::GetSavePreview(const CloudSave_Saves& saves) { return Player::GetSavePreview(saves); }

CloudSave_GameInterface::CompareSaveResult CloudSave_Game::CompareSave(const CloudSave_Saves& a, const CloudSave_Saves& b) {
    CompareSaveResult r;
    if (CompareTrivially(a, b, r)) return r;
    // The cast relies on Player's result using the same numbers as the enum: 0 Equal, 1 Better, 2
    // Worse, 3 Conflict.
    return static_cast<CompareSaveResult>(Player::CompareSave(a, b));
}
