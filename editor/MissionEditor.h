// The mission editor's root: the player's campaigns, the preview of the current mission's world, the
// message box, help and gamepad menu, the test flight and the campaigns' part of the cloud save. Its
// instance tells the world builders that the editor is open.
#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "career/eNation.h"
#include "editor/CustomMissionData.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "online/CloudSave_Saves.h"

class CustomCampaignData;
class Location;
class MissionTemplate;

namespace eng {
class TextMesh;
}

class MissionEditor : public eng::Component {
    ZEL_COMPONENT(MissionEditor, eng::Component)
public:
    enum class Window { Campaigns = 0, Missions = 1, Terrain = 2, Tasks = 3, Planes = 4, TestMission = 5, Settings = 6 };
    enum class MessageBoxButtons { Close = 0, OkCancel = 1, YesNo = 2, YesNoCancel = 3 };
    enum class MessageBoxResult { Ok = 0, Yes = 1, Cancel = 2, No = 3, Close = 4 };
    using MessageCallback = std::function<void(MessageBoxResult)>;

    static constexpr int maxTasks = 6;
    static constexpr int maxTaskObjectsCount = 10;
    static constexpr int maxTaskWavesCount = 10;
    static constexpr int maxPlanes = 12;
    static constexpr int maxPlaneLevel = 5;
    static constexpr int maxMissionsInCampaign = 20;
    static constexpr int minTotalActiveEnemiesOnMissionCount = 15;
    static constexpr int minMainTaskActiveEnemiesOnMissionCount = 10;
    static constexpr int activeEnemiesCountInStructures = 5;
    /// Punctuation allowed in player names besides letters and digits.
    static inline const std::string allowedCharactersInNames = " !@#$%^&*|_-=<>,.\"'?`~/\\";
    static constexpr int minNameLength = 4;
    static constexpr int maxNameLength = 15;

    /// The aircraft the editor offers for each nation, in list order; the first is a new plane's.
    static const std::vector<std::string>& PlanesID(eNation n);

    static inline eng::Handle<MissionEditor> instance;
    static bool Active() { return static_cast<bool>(instance); }
    /// Location descriptors by id, slots 1 to 12 read once per process.
    static inline std::array<std::shared_ptr<Location>, 13> cachedLocations;
    /// The campaign and mission to reselect after a test flight; -1: none.
    static inline int32_t campaignBeforeTestUID = -1;
    static inline int missionBeforeTestIdx = -1;
    static inline bool shownNotLoggedToCloudMessage = false;

    /// Builds the object "customMission" (kept across scene loads, one at most: a new one replaces
    /// the last) with a mission template holding one task object per custom task.
    static MissionTemplate* FillMissionTemplate(const CustomMissionData& mission);

    /// The uids with a stored campaign, in order, found by the scan that starts with its end at
    /// `end` and moves it on by 50 whenever a hit comes within 30 of it.
    static std::vector<int32_t> ScanCampaignUIDs(int32_t end, int32_t* highestHit = nullptr);
    /// Each readable stored campaign as a cloud save named after its key, in scan order.
    static std::vector<std::pair<std::string, CloudSave_Save>> ExportCloudSave();
    /// Replaces every stored campaign by the entries named "Custom_" + uid whose data reads as a
    /// campaign; other entries are logged and skipped.
    static void ImportCloudSave(const std::vector<std::pair<std::string, std::string>>& saves);
    /// Deletes every stored "Custom_" + digits key and flushes the store.
    static void DeleteAllCampaigns();
    /// The id the next new campaign gets.
    static int32_t GetNextCustomCampaignUID();
    static void SetNextCustomCampaignUID(int32_t uid);

    /// Marks the open editor's current campaign changed (a name got a new language).
    static void SetCurrentCampaignChanged();

    /// Enemies counted for validation: all of them, and those of destroy tasks.
    struct MissionCount {
        int64_t all = 0;
        int64_t destroy = 0;
        bool hasMainTask = false;
    };
    static MissionCount CountEnemies(const CustomMissionData& mission);
    static bool IsValidMission(const CustomMissionData& mission);

    // Scene-set fields.
    std::vector<eng::Handle<eng::GameObject>> menuButtons;
    std::vector<eng::Handle<eng::GameObject>> windowCloseButtons;
    eng::Handle<eng::GameObject> menuButtonsSelector;
    eng::Handle<eng::GameObject> messageWindow;
    eng::Handle<eng::TextMesh> messageText;
    eng::Handle<eng::GameObject> messageButtonsOkCancel;
    eng::Handle<eng::GameObject> messageButtonsYesNo;
    eng::Handle<eng::GameObject> messageButtonsYesNoCancel;
    eng::Handle<eng::GameObject> messagageButtonClose;
    eng::Handle<eng::TextMesh> helpText;
    eng::Handle<eng::GameObject> translatorWindow;
    eng::Handle<eng::GameObject> controllerWindowMenuButtons;
    eng::Handle<eng::GameObject> controllerButtonPrevWnd;
    eng::Handle<eng::GameObject> controllerButtonNextWnd;

    // Instance state.
    std::vector<std::shared_ptr<CustomCampaignData>> campaigns;
    /// The campaign and mission being edited.
    std::shared_ptr<CustomCampaignData> campaign;
    std::shared_ptr<CustomMissionData> mission;
    /// Game time of the last custom-height change; 0: none pending.
    float customTerrainHeightChanged = 0;
    MessageBoxResult messageResult = MessageBoxResult::Close;
    /// A test flight is starting.
    bool testMission = false;
    /// A campaign was saved with changes or deleted in this visit.
    bool changedCampaigns = false;
    int currHelpWindowIdx = -1;

    const std::vector<std::shared_ptr<CustomCampaignData>>& GetCampaigns() const { return campaigns; }
    CustomCampaignData* GetCampaign() const { return campaign.get(); }
    CustomMissionData* GetMission() const { return mission.get(); }
    bool IsCampaignChanged() const;
    void SetChanged();

    /// Shows a message; while another box is shown it waits its turn. The callback gets this box's
    /// answer.
    void MessageBox(const std::string& text, MessageBoxButtons buttons, MessageCallback callback = {});
    bool IsMessageBoxShown() const;

    void SetCurrentCampaign(int index, int missionIndex);
    void AddNewCampaign(bool reloadTerrain, int32_t uid);
    void AddNewMission();
    void SaveCampaign();
    /// Checks the current mission, or every mission of the campaign; the first failing one is
    /// reported with the invalid-mission message.
    bool IsValidMission(bool allMissions, bool showMessage);
    /// The preview of the current mission's world.
    void ReloadTerrain();
    /// A custom height was moved: the preview rebuilds 1 s after the last move.
    void OnCustomTerrainHeightChanged();

    // Campaign-level editing (the campaigns window).
    void DeleteCampaign();
    void SetCampaignNation(eNation n);
    void SetCampaignDifficulty(int difficulty);
    void SetCampaignActive(bool active);
    /// The first property of the account's cloud save "Custom_" + uid whose name matches without
    /// case; "" when there is none.
    static std::string GetCampaignCloudProperty(int32_t uid, const std::string& name);
    static std::optional<float> GetCampaignCloudRateDifficultyAvrg(int32_t uid);
    static std::optional<int> GetCampaignCloudRateDifficultyCount(int32_t uid);
    static std::optional<float> GetCampaignCloudRateRatingAvrg(int32_t uid);
    static std::optional<int> GetCampaignCloudRateRatingCount(int32_t uid);
    static std::optional<int> GetCampaignCloudTotalCampaignsCount(int32_t uid);
    static std::optional<int> GetCampaignCloudTotalMissionsCount(int32_t uid);

    // Missions; an index outside the list does nothing.
    void SetCurrentMission(int index);
    void DeleteMission(int index);
    void MoveMissionUp(int index);
    void MoveMissionDown(int index);
    int FindMissionIdx() const;

    // The current mission's place, terrain and weather.
    void SetLocationID(int id);
    void SetTerrainHeightType(eTerrainH type);
    void SetTerrainHeightCustom(float x, float y, float z);
    void SetTerrainCondition(eBiome biome);
    void SetWeatherType(int weather);
    /// Counts (and with `remove` deletes) the tasks the location does not accept, last to first.
    int RemoveTasksNotMatchingLocation(int locationID, bool remove);

    // The current mission's tasks; an index outside the list does nothing.
    void AddTask(const CustomMissionTask& task);
    void DeleteTask(int index);
    void MoveTaskUp(int index);
    void MoveTaskDown(int index);
    void SetTaskType(int index, int type);
    void SetTaskEqType(int index, eqType e);
    void SetTaskCount(int index, int count);
    void SetTaskWavesCount(int index, int waves);

    // The current mission's planes; an index outside the list does nothing.
    void AddPlane(const CustomMissionPlane& plane);
    void DeletePlane(int index);
    void MovePlaneUp(int index);
    void MovePlaneDown(int index);
    void SetPlaneTemplateID(int index, const std::string& templateID);
    void SetPlaneLoadoutID(int index, int loadoutID);
    void SetPlaneLevel(int index, int level);
    void SetEnemyNation(eNation n);

    void OnTestMission();
    void OnShowHelp(int window);
    void OnCloseHelp();
    void OnMenuButtonPrev();
    void OnMenuButtonNext();
    void OnMessageOk() { OnMessageButton(MessageBoxResult::Ok); }
    void OnMessageCancel() { OnMessageButton(MessageBoxResult::Cancel); }
    void OnMessageYes() { OnMessageButton(MessageBoxResult::Yes); }
    void OnMessageNo() { OnMessageButton(MessageBoxResult::No); }
    void OnMessageClose() { OnMessageButton(MessageBoxResult::Close); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct PendingMessage {
        std::string text;
        MessageBoxButtons buttons = MessageBoxButtons::Close;
        MessageCallback callback;
    };
    void OnMessageButton(MessageBoxResult r);
    void OpenMessage(const PendingMessage& m);
    void StepMessages();
    void StepGamepadMenu();
    void MenuStep(int dir);
    void StartTestFlight();
    eng::Routine TestFlight();
    eng::Routine CloudNotice();
    static void NoteCampaignsChanged();

    bool started_ = false;
    std::deque<PendingMessage> messageQueue_;
    /// The box on screen (its callback waits for the window to close).
    std::unique_ptr<PendingMessage> shownMessage_;
};
