/*
 * Keeps one game interface alive across scenes and supplies fallback bodies for its virtual
 * methods. Get creates the game's adapter on demand, Awake registers it in the shared `instance`
 * handle, and OnDestroy clears that handle again. A fallback logs an error and, where a value is
 * due, returns a neutral one, so a method the adapter does not override shows up in the log.
 */
#include "online/CloudSave_GameInterface.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "online/CloudSave_Game.h"

ZEL_REGISTER(CloudSave_GameInterface) {}

namespace {
void NotImplemented() { eng::Log::Error("must be implemented"); }
}  // namespace

CloudSave_GameInterface* CloudSave_GameInterface::Get() {
    // The new component is not stored here: Awake fills `instance`, so it must have run before the
    // return below reads the handle.
    if (!instance) eng::GameObject::Create("CloudSave_Game")->AddComponent<CloudSave_Game>();
    return instance.get();
}

void CloudSave_GameInterface::Awake() {
    // A second copy destroys its whole game object and returns early, leaving the registered one
    // in place.
    if (instance && instance.get() != this) {
        destroyingUnwantedThis = true;
        eng::Object::Destroy(gameObject());
        return;
    }
    instance = this;
    eng::GameObject::DontDestroyOnLoad(gameObject());
}

void CloudSave_GameInterface::OnDestroy() {
    // A discarded duplicate also ends up here; without the comparison it would clear the handle of
    // the component still in use.
    if (instance.get() == this) instance = {};
}

// The comma operator logs first and then yields the value on its right, which keeps each fallback
// a single return statement.
std::string CloudSave_GameInterface::GetTextsLanguageID() { return NotImplemented(), std::string(); }
std::string CloudSave_GameInterface::TranslateText(const std::string&) { return NotImplemented(), std::string(); }
std::string CloudSave_GameInterface::GetGameID() { return NotImplemented(), std::string(); }
std::string CloudSave_GameInterface::GetGameVersion() { return NotImplemented(), std::string(); }
void CloudSave_GameInterface::BackToMainMenuScene() { NotImplemented(); }
uint32_t CloudSave_GameInterface::GetSaveCloudUserId() { return NotImplemented(), 0u; }
CloudSave_Saves CloudSave_GameInterface::ExportGameSaves() { return NotImplemented(), CloudSave_Saves(); }
bool CloudSave_GameInterface::ImportGameSave(const CloudSave_Saves&) { return NotImplemented(), false; }
void CloudSave_GameInterface::DeleteLocalSaveOnRegister() { NotImplemented(); }
std::string CloudSave_GameInterface::GetSavePreviewLabels() { return NotImplemented(), std::string(); }
std::string CloudSave_GameInterface::GetSavePreview(const CloudSave_Saves&) { return NotImplemented(), std::string(); }
CloudSave_GameInterface::CompareSaveResult CloudSave_GameInterface::CompareSave(const CloudSave_Saves&,
                                                                                const CloudSave_Saves&) {
    // Equal is the neutral answer, ranking neither set above the other.
    return NotImplemented(), CompareSaveResult::Equal;
}
// Unlike the other bool fallbacks this one yields true, so sending is allowed by default.
bool CloudSave_GameInterface::CanSendChangedLocalSaveInCurrentLevel() { return NotImplemented(), true; }
eng::GameObject* CloudSave_GameInterface::GetCloudStatusLineObject() { return NotImplemented(), nullptr; }
bool CloudSave_GameInterface::ShowCloudSavesConflictMessageBox() { return NotImplemented(), false; }
void CloudSave_GameInterface::PlaySound(SoundType) { NotImplemented(); }
void CloudSave_GameInterface::OnShowCloudScreens() { NotImplemented(); }
