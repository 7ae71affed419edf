// A player-made campaign: nation, name, difficulty, published switch and up to 20 missions, with its
// "|" text form, stored under "Custom_" + uid and shared through the cloud save.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "career/eNation.h"
#include "editor/CustomMissionData.h"
#include "editor/CustomMissionTranslatedText.h"

class CustomCampaignData {
public:
    enum class eDifficulty { All = 0, Easy = 1, Medium = 2, Hard = 3 };
    enum class eSortBy { CompletedMissions = 0, Rating = 1, New = 2, Random = 3, CompletedCampaigns = 4 };

    static inline const std::string saveKeyPrefix = "Custom_";
    static constexpr int minRating = 1, maxRating = 5;
    static constexpr int maxMissionsInCampaign = 20;

    /// 0: not saved yet; -1: no campaign chosen in the editor.
    int32_t campaignUID = 0;
    eNation nation = eNation::en;
    CustomMissionTranslatedText campaignName{"New campaign"};
    /// Published: shared with other players through the cloud save.
    bool active = false;
    eDifficulty difficulty = eDifficulty::Easy;
    std::vector<std::shared_ptr<CustomMissionData>> missions;
    /// Unsaved changes exist; never stored.
    bool changed = false;
    /// Server id of a downloaded campaign; never stored.
    int64_t guid = 0;

    std::string StoreToString() const;
    /// Reads a campaign text. False: the text is no campaign (logged with the reason); the object is
    /// then left as it was.
    bool LoadFromString(const std::string& text);
    /// Stores the text under "Custom_" + uid and flushes the store.
    void Save() const;
    /// Reads the campaign stored under the uid; the uid of the key wins over the one in the text.
    /// False when the stored text is unreadable (it is kept as it is).
    bool Load(int32_t uid);
    int GetMissionIndex(const CustomMissionData* mission) const;
    std::vector<eNation> GetPossibleEnemies() const { return GetPossibleEnemies(nation); }
    static std::vector<eNation> GetPossibleEnemies(eNation n);

    /// The five properties that travel with a stored campaign text as a cloud save; none when the
    /// text has too few fields.
    static std::vector<std::pair<std::string, std::string>> GetSaveCloudProperties(const std::string& text);
    static std::string SaveKey(int32_t uid) { return saveKeyPrefix + std::to_string(uid); }
    /// The uid of a key "Custom_" + a positive decimal without sign or leading zero; -1 otherwise.
    static int32_t UIDOfSaveKey(const std::string& key);
};
