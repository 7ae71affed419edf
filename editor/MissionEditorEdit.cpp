// The editing operations of the editor's windows: campaign, missions, place and weather, tasks and
// planes of the current campaign and mission.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "career/Player.h"
#include "engine/math/Random.h"
#include "core/stores/SaveWrapper.h"
#include "editor/CustomCampaignData.h"
#include "editor/MissionEditor.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "missions/Location.h"
#include "missions/MissionGenerator.h"
#include "online/CloudSave_UserSession.h"

namespace {

// Swaps an entry with the one before it; index 0 or an index past the end changes nothing. Moving
// down uses it too: to move a down in [a, b, c], the callers pass 1 and get [b, a, c].
template <class T>
void MoveUp(std::vector<T>& list, int index) {
    if (index < 1 || index >= static_cast<int>(list.size())) return;
    std::swap(list[static_cast<size_t>(index)], list[static_cast<size_t>(index - 1)]);
}

// Compares as signed numbers before anyone casts to size_t, so -1 is refused instead of turning
// into a huge index.
template <class T>
bool InRange(const std::vector<T>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size());
}

// The whole string must be one number, since parsing has to stop exactly at its end: "12abc", "
// 12" and, with integer set, "7.5" all give nullopt.
std::optional<double> ParseNumber(const std::string& s, bool integer) {
    if (s.empty()) return std::nullopt;
    const char* b = s.data();
    const char* e = b + s.size();
    // from_chars takes a leading minus but no plus, so the plus is stepped over by hand.
    if (*b == '+') ++b;
    if (integer) {
        long long v = 0;
        auto [p, ec] = std::from_chars(b, e, v);
        // Read as 64 bits and then held to the 32-bit range: 3000000000 parses but is refused.
        // What passes fits a double exactly, so the cast back to int in CloudInt loses nothing.
        if (ec != std::errc() || p != e || v < INT32_MIN || v > INT32_MAX) return std::nullopt;
        return static_cast<double>(v);
    }
    // from_chars also accepts "inf" and "nan", hence the finite test below. The 3.0e38 bound lies
    // under the largest float (about 3.4e38), so the cast in CloudFloat cannot overflow.
    double v = 0;
    auto [p, ec] = std::from_chars(b, e, v);
    // A cloud value that does not fit or is no number counts as missing.
    if (ec != std::errc() || p != e || !std::isfinite(v) || std::fabs(v) > 3.0e38) return std::nullopt;
    return v;
}

std::optional<float> CloudFloat(int32_t uid, const char* name) {
    auto v = ParseNumber(MissionEditor::GetCampaignCloudProperty(uid, name), false);
    return v ? std::optional<float>(static_cast<float>(*v)) : std::nullopt;
}

std::optional<int> CloudInt(int32_t uid, const char* name) {
    auto v = ParseNumber(MissionEditor::GetCampaignCloudProperty(uid, name), true);
    return v ? std::optional<int>(static_cast<int>(*v)) : std::nullopt;
}

}  // namespace

// ---- campaign ----

void MissionEditor::DeleteCampaign() {
    // A campaign without a positive UID has nothing to erase here. For the others the saved entry
    // is deleted even if the campaign is not in the list.
    if (campaign && campaign->campaignUID > 0) {
        auto it = std::find(campaigns.begin(), campaigns.end(), campaign);
        if (it != campaigns.end()) campaigns.erase(it);
        SaveWrapper::DeleteKey(CustomCampaignData::SaveKey(campaign->campaignUID));
        SaveWrapper::Save();
        changedCampaigns = true;
        eng::Log::Info("MissionEditor: campaign " + std::to_string(campaign->campaignUID) + " deleted");
    }
    // Runs in every case, also when there was no campaign to delete.
    AddNewCampaign(true, -1);
}

void MissionEditor::SetCampaignNation(eNation n) {
    // Setting the same nation again must not reach the loop below, which would empty the planes of
    // every mission.
    if (!campaign || campaign->nation == n) return;
    campaign->nation = n;
    // Asked after the new nation is stored, so the answer can depend on it.
    const auto enemies = campaign->GetPossibleEnemies();
    // The planes belong to the old nation.
    for (const auto& m : campaign->missions) {
        m->planes.clear();
        // Every mission gets the first possible enemy, replacing one picked with SetEnemyNation;
        // with no possible enemy the old one stays.
        if (!enemies.empty()) m->enemyNation = enemies.front();
    }
    // The missions have just lost their planes, so the campaign may no longer pass the check. It
    // is only switched off here; switching it on again takes SetCampaignActive.
    if (!IsValidMission(true, false)) campaign->active = false;
    campaign->changed = true;
}

void MissionEditor::SetCampaignDifficulty(int difficulty) {
    if (!campaign) return;
    // Clamped before the cast, so the enum gets 1 to 3: 0 becomes 1 and 7 becomes 3.
    campaign->difficulty = static_cast<CustomCampaignData::eDifficulty>(std::clamp(difficulty, 1, 3));
    campaign->changed = true;
}

void MissionEditor::SetCampaignActive(bool on) {
    if (!campaign) return;
    campaign->active = on;
    campaign->changed = true;
}

// Goes through the properties in order and returns the first whose name matches under SameName. A
// missing property gives an empty string, which ParseNumber turns into nullopt.
std::string MissionEditor::GetCampaignCloudProperty(int32_t uid, const std::string& name) {
    const auto& props = CloudSave_UserSession::cloudSaves.GetSaveProperties(CustomCampaignData::SaveKey(uid));
    for (const auto& [key, value] : props)
        if (CloudSave_Saves::SameName(key, name)) return value;
    return "";
}

// These getters return nullopt for a missing or unreadable value, so a stored count of 0 stays
// distinct from no count.
std::optional<float> MissionEditor::GetCampaignCloudRateDifficultyAvrg(int32_t uid) { return CloudFloat(uid, "difficulty_avrg"); }
std::optional<int> MissionEditor::GetCampaignCloudRateDifficultyCount(int32_t uid) { return CloudInt(uid, "difficulty_cnt"); }
std::optional<float> MissionEditor::GetCampaignCloudRateRatingAvrg(int32_t uid) { return CloudFloat(uid, "rating_avrg"); }
std::optional<int> MissionEditor::GetCampaignCloudRateRatingCount(int32_t uid) { return CloudInt(uid, "rating_cnt"); }
// The two keys differ by one digit: "totalgames2_cnt" holds the campaigns' count, "totalgames_cnt"
// the missions'.
std::optional<int> MissionEditor::GetCampaignCloudTotalCampaignsCount(int32_t uid) { return CloudInt(uid, "totalgames2_cnt"); }
std::optional<int> MissionEditor::GetCampaignCloudTotalMissionsCount(int32_t uid) { return CloudInt(uid, "totalgames_cnt"); }

// ---- missions ----

void MissionEditor::SetCurrentMission(int index) {
    // Selecting a mission is no edit, so the campaign is not marked as changed.
    if (!campaign || !InRange(campaign->missions, index)) return;
    mission = campaign->missions[static_cast<size_t>(index)];
    ReloadTerrain();
}

void MissionEditor::DeleteMission(int index) {
    if (!campaign || !InRange(campaign->missions, index)) return;
    auto& list = campaign->missions;
    // Compared before the erase, while the index still points at this mission. The empty pointer
    // then tells the code below that a new current mission is needed.
    if (list[static_cast<size_t>(index)] == mission) mission.reset();
    list.erase(list.begin() + index);
    // A campaign is not left without missions: deleting the last one adds a new one.
    if (list.empty()) AddNewMission();
    // Deleting some other mission leaves the current one selected and its terrain as it is.
    if (!mission) {
        mission = list.front();
        ReloadTerrain();
    }
    campaign->changed = true;
}

void MissionEditor::MoveMissionUp(int index) {
    // The range is tested here as well as in MoveUp, so that a refused move does not mark the
    // campaign as changed.
    if (!campaign || index < 1 || !InRange(campaign->missions, index)) return;
    MoveUp(campaign->missions, index);
    campaign->changed = true;
}

void MissionEditor::MoveMissionDown(int index) {
    // Moving an entry down is moving its successor up, so it is the successor that must exist; the
    // last mission stays where it is.
    if (!campaign || !InRange(campaign->missions, index + 1)) return;
    MoveUp(campaign->missions, index + 1);
    campaign->changed = true;
}

int MissionEditor::FindMissionIdx() const { return campaign ? campaign->GetMissionIndex(mission.get()) : -1; }

// ---- place, terrain, weather ----

void MissionEditor::SetLocationID(int id) {
    if (!mission || id < CustomMissionData::firstLocation || id > CustomMissionData::lastLocation) return;
    mission->locationID = id;
    SetChanged();
    ReloadTerrain();
    // Tasks that the new place cannot host are erased for good; going back to the old place does
    // not bring them back.
    RemoveTasksNotMatchingLocation(id, true);
}

// Returns how many tasks do not fit the place. With remove false nothing is changed, so a caller
// can learn the loss before choosing a place. An unknown place gives 0.
int MissionEditor::RemoveTasksNotMatchingLocation(int locationID, bool remove) {
    if (!mission || locationID < 1 || locationID >= static_cast<int>(cachedLocations.size())) return 0;
    const Location* l = cachedLocations[static_cast<size_t>(locationID)].get();
    if (!l) return 0;
    int count = 0;
    // Runs from the end so that an erase shifts only tasks already checked: of four tasks, erasing
    // number 2 moves 3 into its slot, and the loop goes on with 1.
    for (int i = static_cast<int>(mission->tasks.size()) - 1; i >= 0; --i) {
        if (MissionGenerator::IsTaskValidInLocation(mission->tasks[static_cast<size_t>(i)].eqType, *l)) continue;
        ++count;
        if (!remove) continue;
        mission->tasks.erase(mission->tasks.begin() + i);
        SetChanged();
    }
    return count;
}

void MissionEditor::SetTerrainHeightType(eTerrainH type) {
    if (!mission) return;
    mission->terrainHeightType = type;
    // A new seed is drawn on each call, even when the type stays the same.
    mission->terrainHeightRSeed = eng::Random::Range(0, 1000000);
    SetChanged();
    ReloadTerrain();
}

void MissionEditor::SetTerrainHeightCustom(float x, float y, float z) {
    if (!mission) return;
    mission->customTerrainHeight = {x, y, z};
    SetChanged();
    OnCustomTerrainHeightChanged();
}

void MissionEditor::SetTerrainCondition(eBiome biome) {
    if (!mission) return;
    mission->biome = biome;
    SetChanged();
    ReloadTerrain();
}

void MissionEditor::SetWeatherType(int weather) {
    if (!mission || weather < 0 || weather > 6) return;
    mission->weatherType = weather;
    SetChanged();
    // Weather 6 is stored in the mission as 6 but reaches the generator as weather 2 with
    // nightMission on; 4 stays 4 with it off. Both values are set before the message goes out, so
    // its handler finds the new weather.
    MissionGenerator::weather = weather == 6 ? 2 : weather;
    MissionGenerator::nightMission = weather == 6;
    gameObject()->SendMessage("ReloadWeather");
}

// ---- tasks ----

void MissionEditor::AddTask(const CustomMissionTask& task) {
    if (!mission) return;
    mission->tasks.push_back(task);
    SetChanged();
}

void MissionEditor::DeleteTask(int index) {
    if (!mission || !InRange(mission->tasks, index)) return;
    mission->tasks.erase(mission->tasks.begin() + index);
    SetChanged();
    // Losing a task can make the mission invalid, and a campaign that fails the check does not
    // stay active.
    if (!IsValidMission(false, false)) campaign->active = false;
}

void MissionEditor::MoveTaskUp(int index) {
    if (!mission || index < 1 || !InRange(mission->tasks, index)) return;
    MoveUp(mission->tasks, index);
    SetChanged();
}

void MissionEditor::MoveTaskDown(int index) {
    if (!mission || !InRange(mission->tasks, index + 1)) return;
    MoveUp(mission->tasks, index + 1);
    SetChanged();
}

void MissionEditor::SetTaskType(int index, int type) {
    if (!mission || !InRange(mission->tasks, index) || type < 0 || type > 3) return;
    mission->tasks[static_cast<size_t>(index)].type = type;
    SetChanged();
}

void MissionEditor::SetTaskEqType(int index, eqType e) {
    if (!mission || !InRange(mission->tasks, index)) return;
    CustomMissionTask& t = mission->tasks[static_cast<size_t>(index)];
    t.eqType = e;
    // A type without a count or waves gets 1, so that a number left from the old type, say 5, does
    // not live on unseen.
    if (!MissionGenerator::IsTaskUsingObjectsCountInEditor(e)) t.count = 1;
    if (!MissionGenerator::IsTaskUsingWavesCount(e)) t.waves = 1;
    SetChanged();
}

void MissionEditor::SetTaskCount(int index, int count) {
    if (!mission || !InRange(mission->tasks, index)) return;
    // Out-of-range input is pulled to the nearest limit, not refused: 0 becomes 1.
    mission->tasks[static_cast<size_t>(index)].count = std::clamp(count, 1, maxTaskObjectsCount);
    SetChanged();
}

void MissionEditor::SetTaskWavesCount(int index, int waves) {
    if (!mission || !InRange(mission->tasks, index)) return;
    mission->tasks[static_cast<size_t>(index)].waves = std::clamp(waves, 1, maxTaskWavesCount);
    SetChanged();
}

// ---- planes ----

void MissionEditor::AddPlane(const CustomMissionPlane& plane) {
    if (!mission) return;
    mission->planes.push_back(plane);
    SetChanged();
}

void MissionEditor::DeletePlane(int index) {
    if (!mission || !InRange(mission->planes, index)) return;
    mission->planes.erase(mission->planes.begin() + index);
    SetChanged();
    // As with tasks, removing a plane may cost the campaign its active state.
    if (!IsValidMission(false, false)) campaign->active = false;
}

void MissionEditor::MovePlaneUp(int index) {
    if (!mission || index < 1 || !InRange(mission->planes, index)) return;
    MoveUp(mission->planes, index);
    SetChanged();
}

void MissionEditor::MovePlaneDown(int index) {
    if (!mission || !InRange(mission->planes, index + 1)) return;
    MoveUp(mission->planes, index + 1);
    SetChanged();
}

void MissionEditor::SetPlaneTemplateID(int index, const std::string& templateID) {
    if (!mission || !InRange(mission->planes, index)) return;
    CustomMissionPlane& p = mission->planes[static_cast<size_t>(index)];
    p.templateID = templateID;
    // A loadout number belongs to its template, so it goes back to 0. Set the template first and
    // the loadout after it.
    p.loadoutID = 0;
    SetChanged();
}

void MissionEditor::SetPlaneLoadoutID(int index, int loadoutID) {
    if (!mission || !InRange(mission->planes, index)) return;
    mission->planes[static_cast<size_t>(index)].loadoutID = loadoutID;
    SetChanged();
}

void MissionEditor::SetPlaneLevel(int index, int level) {
    if (!mission || !InRange(mission->planes, index)) return;
    mission->planes[static_cast<size_t>(index)].level = std::clamp(level, 1, maxPlaneLevel);
    SetChanged();
}

// Changes the current mission only. A later change of the campaign's nation may overwrite it.
void MissionEditor::SetEnemyNation(eNation n) {
    if (!mission) return;
    mission->enemyNation = n;
    SetChanged();
}
