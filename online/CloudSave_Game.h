// The cloud save's game adapter: the game's side of the cloud-save kit, and the game's identity.
#pragma once
#include <string>

#include "online/CloudSave_GameInterface.h"

class CloudSave_Game : public CloudSave_GameInterface {
    ZEL_COMPONENT(CloudSave_Game, CloudSave_GameInterface)
public:
    /// The game identity; a downloaded config is used only when its "GameID" equals it.
    static inline const std::string gameID = "Zelvanith3mobile";
    static inline const std::string gameVersion = "1.0.0.0";
    /// The name of the gameplay save inside the save set.
    static inline const std::string gameplaySaveName = "gameplay";
    /// False on test builds without saves and on Nintendo Switch builds.
    static bool IsCloudEnabled();

    /// The set comparison before the career's own: empty sets, then sets with the same data.
    static bool CompareTrivially(const CloudSave_Saves& a, const CloudSave_Saves& b, CompareSaveResult& result);

    std::string GetTextsLanguageID() override;
    std::string TranslateText(const std::string& text) override;
    std::string GetGameID() override { return gameID; }
    std::string GetGameVersion() override { return gameVersion; }
    void BackToMainMenuScene() override;
    uint32_t GetSaveCloudUserId() override;
    CloudSave_Saves ExportGameSaves() override;
    bool ImportGameSave(const CloudSave_Saves& saves) override;
    void DeleteLocalSaveOnRegister() override;
    std::string GetSavePreviewLabels() override;
    std::string GetSavePreview(const CloudSave_Saves& saves) override;
    CompareSaveResult CompareSave(const CloudSave_Saves& a, const CloudSave_Saves& b) override;
    bool CanSendChangedLocalSaveInCurrentLevel() override { return true; }
    eng::GameObject* GetCloudStatusLineObject() override;
    bool ShowCloudSavesConflictMessageBox() override;
    void PlaySound(SoundType sound) override;
    void OnShowCloudScreens() override {}
};
