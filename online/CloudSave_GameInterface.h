// What the cloud-save kit asks of the game: one kept-alive component, reached through `instance`.
#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "online/CloudSave_Saves.h"

namespace eng {
class GameObject;
}

class CloudSave_GameInterface : public eng::Component {
    ZEL_COMPONENT(CloudSave_GameInterface, eng::Component)
public:
    enum class CompareSaveResult { Equal = 0, Better = 1, Worse = 2, Conflict = 3 };
    enum class SoundType { ClickButton = 0 };

    static inline eng::Handle<CloudSave_GameInterface> instance;
    bool destroyingUnwantedThis = false;

    /// The registered interface; the game's adapter is made on an object of its own when none exists.
    static CloudSave_GameInterface* Get();

    void Awake() override;
    void OnDestroy() override;

    virtual std::string GetTextsLanguageID();
    virtual std::string TranslateText(const std::string& text);
    virtual std::string GetGameID();
    virtual std::string GetGameVersion();
    virtual void BackToMainMenuScene();
    virtual uint32_t GetSaveCloudUserId();
    virtual CloudSave_Saves ExportGameSaves();
    /// Replaces the local saves by the set's; false when nothing was taken (the set could not be used).
    virtual bool ImportGameSave(const CloudSave_Saves& saves);
    virtual void DeleteLocalSaveOnRegister();
    virtual std::string GetSavePreviewLabels();
    virtual std::string GetSavePreview(const CloudSave_Saves& saves);
    /// Says set a of set b.
    virtual CompareSaveResult CompareSave(const CloudSave_Saves& a, const CloudSave_Saves& b);
    virtual bool CanSendChangedLocalSaveInCurrentLevel();
    virtual eng::GameObject* GetCloudStatusLineObject();
    virtual bool ShowCloudSavesConflictMessageBox();
    virtual void PlaySound(SoundType sound);
    virtual void OnShowCloudScreens();
};
