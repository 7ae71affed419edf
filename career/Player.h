// The player's career profile: nation and game mode, the four currencies, base buildings and skills,
// owned planes, pilots and mission counters, with their save texts and the records of the player's own
// and shared campaigns. All state is static, so the profile outlives every scene; the component that
// scenes carry only starts it and trims the fuel to the tanks.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "career/Pilot.h"
#include "career/eCash.h"
#include "career/eNation.h"
#include "career/ePilotSkill.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "online/CloudSave_Saves.h"

class PlayerPlane;
namespace eng {
class Template;
}

struct CustomCampaignProgress {
    int64_t guid = 0;
    int32_t mission = 0;
    bool operator==(const CustomCampaignProgress&) const = default;
};

/// Every field of a common save text, as written.
struct CommonSaveData {
    uint32_t saveUID = 0;
    uint32_t cloudUserID = 0;
    std::string startAppVersion;
    std::string startDate;
    std::string writerVersion;
    int32_t changesCounter = 0;
    int32_t nextCustomCampaignUID = 1;
    std::map<int64_t, int32_t> ratedDifficulty;
    std::map<int64_t, int32_t> ratedRating;
    std::vector<int64_t> favorites;
    std::vector<CustomCampaignProgress> progress;
    std::vector<int64_t> finished;
};

class Player : public eng::Component {
    ZEL_COMPONENT(Player, eng::Component)
public:
    static constexpr int32_t fuelInTank = 1000;
    static constexpr int32_t planesInHangar = 3;
    static constexpr int32_t pilotsInBarrack = 5;
    static constexpr int32_t expForNotDamagedPlanes = 10;
    static constexpr int32_t saveVer = 7;
    /// The most buildings of a kind a career may hold.
    static constexpr int32_t kMaxBuildings = 32;
    static constexpr int32_t kMaxSkill = 5;

    static inline eng::Handle<Player> instance;

    /// 0 to 4 once a career is open; num (5) in the main menu.
    static inline eNation nation = eNation::num;
    /// Game mode of the open career: exactly one is on.
    static inline bool advancedMode = true;
    static inline bool basicMode = false;
    /// Shared community campaigns are played on a throw-away profile.
    static inline bool communityMode = false;
    /// A career is loaded or freshly made.
    static inline bool initialized = false;
    /// The profile is a custom mission's throw-away one: no nation save may be written from it.
    static inline bool customMissionProfile = false;
    /// Owned planes; a slot may be empty.
    static inline std::vector<std::shared_ptr<PlayerPlane>> planes;
    /// The roster; planes' seats name pilots by slot index.
    static inline std::vector<std::shared_ptr<Pilot>> pilots;
    /// Indexed by eCash; never below 0.
    static inline std::array<int32_t, 4> cash{};
    /// Owned buildings indexed by eBuilding.
    static inline std::array<int32_t, 6> structures{};
    /// Base skill levels 0-5 indexed by eSkills.
    static inline std::array<int32_t, 11> skills{};
    /// Plane repairs started since the last booked mission.
    static inline int32_t repairsDone = 0;
    /// Career missions booked.
    static inline int32_t finishedMissions = 0;
    /// Far above every campaign's missions together: a stored count is read into 0..this, and a
    /// finished mission never takes it past.
    static constexpr int32_t maxFinishedMissions = 1000000;

    // The common save's fields and the campaign records it carries.
    static inline bool commonDataInitialized = false;
    static inline uint32_t saveUID = 0;
    static inline uint32_t startGameCloudSaveUserID = 0;
    static inline std::string startGameAppVersion;
    static inline std::string startGameDate;
    static inline int32_t changesCounter = 0;
    static inline int32_t nextCustomCampaignUID = 1;
    static inline std::map<int64_t, int32_t> customCampaignRatedDifficulty;
    static inline std::map<int64_t, int32_t> customCampaignRatedRating;
    static inline std::vector<int64_t> customCampaignFavorites;
    static inline std::vector<CustomCampaignProgress> customCampaignProgress;
    static inline std::vector<int64_t> customCampaignFinished;

    // ---- life cycle ----
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    /// The profile's start: a career when none is open, then the fuel above the tanks' room is cut (30 gold
    /// with at most one tank) and, in the base after the tutorial, reported.
    eng::Routine StartYielded();
    /// Loads the career of the current nation and mode; a new one (of that nation) when there is none.
    static void Init();
    /// A new career of the current nation: the starting balances and buildings, one plane with a full crew.
    static void ResetValues();
    static void SetNation(eNation n);
    static void SetAdvancedMode(bool advanced);
    /// No nation is open: the main menu's state.
    static void SetIsInMainMenu();
    static void SetCommunityMode(bool on);
    static bool IsInitialized() { return initialized; }
    static bool IsInBase();
    static eNation GetNation() { return nation; }
    static int32_t GetTotalFinishedMissions() { return finishedMissions; }
    /// "US", "EN", "RUS", "GER" or "JP"; "EN" for any other nation.
    static std::string GetNationID();
    /// "us" … "jap", "num" for no nation.
    static std::string NationName(eNation n);
    /// Id of the nation's start fighter.
    static std::string StartPlaneID(eNation n);

    // ---- currencies ----
    static int32_t GetCash(eCash t);
    static int32_t GetGold() { return GetCash(eCash::gold); }
    static int32_t GetSilver() { return GetCash(eCash::silver); }
    static int32_t GetFuel() { return GetCash(eCash::fuel); }
    static int32_t GetExp() { return GetCash(eCash::exp); }
    /// Gold changes in both modes; the others only in advanced mode. None goes below 0 or past the
    /// integer maximum.
    static void AddGold(int32_t i);
    static void AddSilver(int32_t i);
    static void AddFuel(int32_t i);
    static void AddExp(int32_t i);
    /// AddFuel, then cut down to the tanks' room. Nothing in basic mode.
    static void AddFuelIfPossible(int32_t i);
    /// Raises gold to i when it is below.
    static void FillGold(int32_t i);
    /// Scene actions.
    void AddGold50() { AddGold(50); }
    void AddExp50() { AddExp(50); }

    // ---- buildings and skills ----
    static int32_t GetBuildingsCount(eBuilding t);
    static int32_t GetAllStructuresCount();
    /// One more building of the kind; false, nothing changed, at kMaxBuildings.
    static bool UpgradeStructure(eBuilding t);
    static void FillInitialStructures(bool advanced, std::array<int32_t, 6>& a);
    /// 6 per workshop, 4 per hangar, 3 per aa site, plus 18 with a balloon else 10.
    static int32_t GetCrewCount();
    static bool HasFreeWorkshops() { return repairsDone < structures[static_cast<size_t>(eBuilding::workshop)]; }
    static int32_t GetSkillsNum();
    static int32_t GetAllSkillsCount() { return initialized ? GetSkillsNum() : 0; }
    static void AddSkill(eSkills i);
    static int32_t Skill(eSkills s) { return skills[static_cast<size_t>(s)]; }

    // ---- owned planes ----
    /// Into the first empty slot, else a new slot at the end.
    static void AddPlayerPlane(std::shared_ptr<PlayerPlane> p);
    /// A new plane with a full crew at level 1, upgrades 0, full hit points, set to fly.
    static std::shared_ptr<PlayerPlane> AddStartPlane(const std::string& templateID, int loadout);
    /// Slot i modulo the slots; none for a negative i or without planes.
    static PlayerPlane* GetPlayerPlane(int i);
    static PlayerPlane* GetPlayerPlane(const eng::Template* t);
    static PlayerPlane* GetPlayerPlane(const std::string& templateID);
    static int GetPlaneIndex(const PlayerPlane* p);
    static int GetPlanesCount() { return static_cast<int>(planes.size()); }
    /// Fuel the next mission takes: the ready, fully crewed planes' use (a tenth on the own base).
    static int32_t GetFuelAmountForPlanes();
    static int32_t GetPossibleToDoPlanesUpgradesCount();
    /// Finishes every damaged plane's repair; whether there was one.
    static bool FixAll();

    // ---- pilots ----
    static int AddPilot(std::shared_ptr<Pilot> p);
    static int CreateAndAddPilot(ePilotSkill skill, bool initRandomSkillValue = false);
    /// The pilot in slot i; none for a negative or too large index or an empty slot.
    static Pilot* GetPilot(int i);
    static int GetPilotIndex(const Pilot* p);
    static int GetPilotsCount() { return static_cast<int>(pilots.size()); }
    static void SetPilotsArray(std::vector<std::shared_ptr<Pilot>> a) { pilots = std::move(a); }
    /// The first plane with a seat holding the pilot; none when it sits nowhere.
    static PlayerPlane* GetPlayerPlaneWithPilot(const Pilot* p);
    /// The first pilot with a level in the skill that sits in no plane.
    static Pilot* GetFreePilotWithSkill(ePilotSkill s);
    /// The first pilot who fits a seat of that kind (Pilot::FitsSeat) and sits in no plane.
    static Pilot* GetFreePilotForSeat(ePilotSkill seat);
    /// Heals every wounded pilot; whether there was one.
    static bool HealAll();

    // ---- prices and upkeep ----
    /// Silver for 1 gold, fuel for 5 silver, fuel for 1 gold, silver for 5 experience.
    static int32_t SilverPrice();
    static int32_t FuelPrice();
    static int32_t GoldFuelPrice();
    static int32_t ExpSilverPrice() { return 50; }
    /// Fuel the tanks hold: 1000 each.
    static int32_t FuelStorage() { return fuelInTank * structures[static_cast<size_t>(eBuilding::fuelTank)]; }
    /// The silver upkeep of one booked mission.
    static int32_t BaseCost();
    /// The exchange button i: 0 gold to silver, 1 silver to fuel, 2 gold to fuel, 3 experience to silver.
    void Exchange(int i) { ExchangeCash(i); }
    /// One exchange; false, nothing changed, when it is refused (a message tells why).
    static bool ExchangeCash(int i);
    /// Why exchange i cannot be made now: a message key, "basic" in basic mode, "none" for no such
    /// exchange, "" when it can.
    static std::string ExchangeRefusal(int i);

    // ---- mission booking ----
    /// Books a finished mission: count, campaign progress, fuel, reward, upkeep, healing.
    static void EndMission(bool skippedTutorial, bool debugWin);
    /// A custom mission is flown for that nation; the tutorial counts as finished.
    static void StartCustomMission(eNation n);
    /// Back from a custom mission: a new career of nation 0 without planes and pilots.
    static void FinishCustomMission();

    // ---- campaign records ----
    static int32_t GetNextCustomCampaignUIDValue() {
        EnsureCommonLoaded();
        return nextCustomCampaignUID;
    }
    static int32_t GetIncreaseNextCustomCampaignUID();
    static void SetNextCustomCampaignUIDValue(int32_t v);
    static void SetCustomCampaignRatedDifficulty(int64_t guid, int32_t diff);
    static int32_t GetCustomCampaignRatedDifficulty(int64_t guid);
    static void SetCustomCampaignRatedRating(int64_t guid, int32_t rating);
    static int32_t GetCustomCampaignRatedRating(int64_t guid);
    /// A repeat is ignored.
    static void AddCustomCampaignFavorite(int64_t guid);
    static bool HaveCustomCampaignFavorite(int64_t guid);
    static const std::vector<int64_t>& GetCustomCampaignFavorites() {
        EnsureCommonLoaded();
        return customCampaignFavorites;
    }
    /// Removes every occurrence.
    static void RemoveCustomCampaignFavorite(int64_t guid);
    static void SetCustomCampaignProgress(int64_t guid, int32_t mission);
    static bool HaveCustomCampaignProgress(int64_t guid);
    static bool GetCustomCampaignProgress(int64_t guid, int32_t& mission);
    static const std::vector<CustomCampaignProgress>& GetCustomCampaignProgress() {
        EnsureCommonLoaded();
        return customCampaignProgress;
    }
    static std::vector<int64_t> GetCustomCampaignProgressGuids();
    static void RemoveCustomCampaignProgress(int64_t guid);
    static void AddFinishedCustomCampaign(int64_t guid);
    static bool IsFinishedCustomCampaign(int64_t guid);

    // ---- the save ----
    static std::string GetSaveKey();
    static std::string GetSaveKey(eNation n, bool advanced);
    static std::string GetCommonSaveKey() { return "Save_QL_Common"; }
    static bool HasCommonSave();
    /// Writes the career of the open nation (when there is one to write) and the common save, then
    /// flushes the store once.
    static void Save();
    static void SaveCommon();
    static void SaveImmediatelyAfterImportantChange();
    /// Reads the common save first when it has not been read, so a change made before that is not lost.
    static void RaiseChangesCounter() {
        EnsureCommonLoaded();
        ++changesCounter;
    }
    static void EnsureCommonLoaded() {
        if (!commonDataInitialized) LoadCommon();
    }
    /// The common save when not read yet, then the nation save; whether a career was loaded.
    static bool Load();
    static bool LoadNationSave(bool forceInCommunityMode = false);
    static void LoadCommon();
    /// Parses a common save text; false for a text that is not one (an empty text gives the defaults
    /// and true).
    static bool LoadCommon(std::string_view text, CommonSaveData& out);
    /// Reads a nation save text into the profile; false, the profile unchanged, when it is not one.
    static bool LoadNationSaveText(std::string_view text);
    static std::string GetSaveString();
    static std::string GetCommonSaveString(bool emptySaveUID);
    static void ResetCommonValues();
    /// The summary of a nation save text; all 0 for another version or a text that is not one.
    static void GetSaveInfo(std::string_view text, int32_t& missions, int32_t& planesCount, int32_t& pilotsCount,
                            int32_t& gold);
    /// How many of the five nation saves of that mode are stored.
    static int GetNationSavesCount(bool advanced);
    static int32_t GetFinishedMessionsInAllNations();
    /// Deletes the open career; the common save stays. The profile returns to the main menu's state.
    static void DeleteSave();
    /// Deletes every career, the common save and the editor's campaigns; the mode is asked again.
    static void DeleteAllSaves(bool deleteOnCloud);

    // ---- the cloud save set: the gameplay save and the editor's campaigns ----
    /// The gameplay save first, then every stored campaign of the editor.
    static CloudSave_Saves ExportCloudSave();
    /// A JSON object of texts: "common", the stored basic nations, then the stored advanced ones.
    static std::string ExportGameplayCloudSave();
    /// Replaces the local saves by the set's, all or nothing; false (logged) when the set cannot be used.
    static bool ImportCloudSave(const CloudSave_Saves& saves);
    static bool ImportGameplayCloudSave(const std::string& text);
    /// 0 the same, 1 the first is newer, 2 the second is newer, 3 different careers (or one unreadable).
    static int CompareSave(const CloudSave_Saves& set1, const CloudSave_Saves& set2);
    /// The cloud account recorded in the stored common save; 0 when none.
    static uint32_t GetSaveCloudUserId();
    static uint32_t GetSaveCloudUserId(std::string_view commonText);
    static void DeleteSaveOnRegisterNewCloudAccount() { DeleteAllSaves(false); }
    static std::string GetSavePreviewLabels();
    static std::string GetSavePreview(const CloudSave_Saves& saves);

private:
    static void AddTo(eCash t, int32_t i);
    static void ApplyCommon(CommonSaveData d);
    /// Keeps a stored text that could not be read under "<key>_unreadable" and tells the player.
    static void KeepUnreadable(const std::string& key, const std::string& text, const std::string& why);
};
