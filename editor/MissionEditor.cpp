/*
 * Keeps the stored campaigns in memory, edits one campaign and mission at a time, and shows that
 * mission as a preview world built through the MissionGenerator statics. Awake loads the campaigns
 * and picks the current pair before Start allows the first preview; Update then drives the delayed
 * terrain rebuild, the message queue and the gamepad menu. A test flight leaves the scene, so the
 * campaign's uid and the mission's index are parked in statics that the next Awake reads and
 * clears. SaveCampaign gives a new campaign its uid from a counter in the player's common save,
 * and the cloud export and import work on the same stored keys. Message boxes do not block: what
 * follows an answer runs in a callback once the window has closed.
 */
#include "editor/MissionEditor.h"

#include <algorithm>

#include "career/Player.h"
#include "core/input/ControllerInput.h"
#include "core/localization/Trl.h"
#include "core/stores/SaveWrapper.h"
#include "editor/CustomCampaignData.h"
#include "editor/EditorCamera.h"
#include "engine/base/Log.h"
#include "engine/base/TestReset.h"
#include "engine/base/Time.h"
#include "engine/render/Shader.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "forces/vehicles/RoadVehicle.h"
#include "missions/Location.h"
#include "missions/MissionGenerator.h"
#include "missions/MissionTemplate.h"
#include "missions/TaskTemplate.h"
#include "online/CloudSave_UserSession.h"
#include "ui/Fade.h"
#include "ui/navigation/ControllerSelectable.h"
#include "ui/navigation/ControllerSelectionWindow.h"
#include "ui/scroll/MUI_ClippedScroll.h"
#include "world/forest/ForestGenerator.h"
#include "world/render/ColorSetup.h"
#include "world/sky/Weather.h"
#include "world/terrain/TerrainGen4.h"

using namespace eng;

ZEL_REGISTER(MissionEditor) {
    r.Field("menuButtons", &MissionEditor::menuButtons);
    r.Field("windowCloseButtons", &MissionEditor::windowCloseButtons);
    r.Field("menuButtonsSelector", &MissionEditor::menuButtonsSelector);
    r.Field("messageWindow", &MissionEditor::messageWindow);
    r.Field("messageText", &MissionEditor::messageText);
    r.Field("messageButtonsOkCancel", &MissionEditor::messageButtonsOkCancel);
    r.Field("messageButtonsYesNo", &MissionEditor::messageButtonsYesNo);
    r.Field("messageButtonsYesNoCancel", &MissionEditor::messageButtonsYesNoCancel);
    r.Field("messagageButtonClose", &MissionEditor::messagageButtonClose);
    r.Field("helpText", &MissionEditor::helpText);
    r.Field("translatorWindow", &MissionEditor::translatorWindow);
    r.Field("controllerWindowMenuButtons", &MissionEditor::controllerWindowMenuButtons);
    r.Field("controllerButtonPrevWnd", &MissionEditor::controllerButtonPrevWnd);
    r.Field("controllerButtonNextWnd", &MissionEditor::controllerButtonNextWnd);
    r.Message("OnTestMission", &MissionEditor::OnTestMission);
    r.Message("OnShowHelp", &MissionEditor::OnShowHelp);
    r.Message("OnCloseHelp", &MissionEditor::OnCloseHelp);
    r.Message("OnMenuButtonPrev", &MissionEditor::OnMenuButtonPrev);
    r.Message("OnMenuButtonNext", &MissionEditor::OnMenuButtonNext);
    r.Message("OnMessageOk", &MissionEditor::OnMessageOk);
    r.Message("OnMessageCancel", &MissionEditor::OnMessageCancel);
    r.Message("OnMessageYes", &MissionEditor::OnMessageYes);
    r.Message("OnMessageNo", &MissionEditor::OnMessageNo);
    r.Message("OnMessageClose", &MissionEditor::OnMessageClose);
}

const std::vector<std::string>& MissionEditor::PlanesID(eNation n) {
    static const std::vector<std::string> kPlanes[5] = {
        {"Af__F4F_Wildcat", "Ab__SBD_Dauntless", "As__F4U_Corsair", "As__F6F_Hellcat", "Ab__SB2C_Helldiver", "As__P51_Mustang",
         "As__P38_Lightning", "Ab__A20_Havoc", "Ab__B25_Mitchell", "Ab__PBY_Catalina", "Ab__B17_FlyingFortress",
         "Ab__B29_Superfortress"},
        {"Ef__Hurricane", "Eb__Blenheim", "Ef__Hurricane_II", "Ef__Spitfire", "Ef__Spitfire_V", "Ef__Spitfire_IX", "Ef__Meteor",
         "Es__Typhoon", "Es__Tempest", "Eb__BeaufighterT", "Eb__Beaufighter", "Eb__Mosquito", "Eb__Wellington", "Eb__Lancaster",
         "Eb__Halifax"},
        {"Rs__Polikarpow", "Rb__JER2", "Rs__Yak_9", "Rs__Lagg3", "Rs__MIG3", "Rs__La_5FN", "Rs__IL2", "Rs__IL2M", "Rb__IL10",
         "Rb__PE2", "Rb__SB2", "Rb__IL4", "Rb__Pe_8"},
        {"Gf__BF109_E4", "Gb__Hs129", "Gs__FW_190", "Gs__BF110", "Gb__Stuka", "Gb__Stuka_G", "Gf__BF109_G6", "Gs__Do335",
         "Gs__Me262", "Gs__MC202", "Gb__Dornier17z", "Gb__He111", "Gb__Fw_200"},
        {"Jf__Ki27", "Jb__B5N", "Jf__Ki43", "Jf__J2M", "Jf__A6M", "Jf__Ki45", "Js__Ki61", "Jb__D3A", "Jb__G4M", "Jb__G8N"},
    };
    static const std::vector<std::string> kNone;
    const int i = static_cast<int>(n);
    // Both lists are static, so the returned reference stays valid after the call; a nation
    // outside 0 to 4 gets the empty list instead of a read past the array.
    return i >= 0 && i < 5 ? kPlanes[i] : kNone;
}

namespace {
// Remembers the last object built, because it outlives scene loads and the next build has to
// remove it.
eng::Handle<eng::GameObject> g_customMission;
}

MissionTemplate* MissionEditor::FillMissionTemplate(const CustomMissionData& mission) {
    using namespace eng;
    // Destroyed at once, before its successor is created, so two objects of this name never exist
    // side by side.
    if (GameObject* old = g_customMission.get()) Object::DestroyImmediate(old);
    GameObject* root = GameObject::Create("customMission");
    GameObject::DontDestroyOnLoad(root);
    g_customMission = Handle<GameObject>(root);
    auto* mt = root->AddComponent<MissionTemplate>();
    for (size_t i = 0; i < mission.tasks.size(); ++i) {
        const CustomMissionTask& c = mission.tasks[i];
        // A left-out task leaves a gap in the names: if task 1 of three is skipped, the template
        // holds two children named "0" and "2", so a position in mt->tasks need not equal the
        // child's number.
        if (c.type < 0 || c.type > 3) {
            Log::Error("customMission: task " + std::to_string(i) + " has no kind " + std::to_string(c.type) + ", left out");
            continue;
        }
        GameObject* g = GameObject::Create(std::to_string(i), root->transform());
        auto* t = g->AddComponent<TaskTemplate>();
        t->type = static_cast<eTask>(c.type);
        t->eType = c.eqType;
        t->num = c.count;
        t->waves = c.waves;
        mt->tasks.emplace_back(g);
    }
    return mt;
}

namespace {

// Guards the bulk delete: the key must be the prefix plus at least one digit and nothing else.
// "Custom_12" passes, while "Custom_" and "Custom_12a" are left alone.
bool IsCustomDigitsKey(const std::string& key) {
    const std::string& prefix = CustomCampaignData::saveKeyPrefix;
    if (key.size() <= prefix.size() || key.compare(0, prefix.size(), prefix) != 0) return false;
    for (size_t i = prefix.size(); i < key.size(); ++i)
        if (key[i] < '0' || key[i] > '9') return false;
    return true;
}

}  // namespace

std::vector<int32_t> MissionEditor::ScanCampaignUIDs(int32_t end, int32_t* highestHit) {
    std::vector<int32_t> uids;
    int32_t highest = 0;
    for (int32_t uid = 0; uid < end; ++uid) {
        if (!SaveWrapper::HasKey(CustomCampaignData::SaveKey(uid))) continue;
        uids.push_back(uid);
        if (uid > highest) highest = uid;
        // With the end at 51, a hit at 21 is 30 away and changes nothing, but a hit at 22 is 29
        // away and moves the end to 101. The second test keeps the addition from overflowing.
        if (end - uid < 30 && end <= INT32_MAX - 50) end += 50;
    }
    // Stays 0 when nothing was found as well as when uid 0 was the only hit; only the returned
    // list tells the two apart.
    if (highestHit) *highestHit = highest;
    return uids;
}

std::vector<std::pair<std::string, CloudSave_Save>> MissionEditor::ExportCloudSave() {
    std::vector<std::pair<std::string, CloudSave_Save>> saves;
    const int32_t next = GetNextCustomCampaignUID();
    // Looking 50 past the counter also finds campaigns stored beyond it; near the top of the range
    // the end is held at INT32_MAX instead of overflowing.
    for (int32_t uid : ScanCampaignUIDs(next > INT32_MAX - 50 ? INT32_MAX : next + 50)) {
        const std::string key = CustomCampaignData::SaveKey(uid);
        std::string text = SaveWrapper::GetString(key);
        // The probe only proves that the text can be read. What gets exported is the stored text
        // itself, not a rewritten campaign.
        CustomCampaignData probe;
        if (text.empty() || !probe.LoadFromString(text)) {
            eng::Log::Error("MissionEditor: \"" + key + "\" is no readable campaign, not exported");
            continue;
        }
        // No shared text may look like a tag of the cloud protocol.
        for (char& c : text)
            if (c == '<' || c == '>') c = ' ';
        // Taken from the text after its angle brackets were blanked, and before the next line
        // moves that text away.
        auto props = CustomCampaignData::GetSaveCloudProperties(text);
        saves.emplace_back(key, CloudSave_Save(std::move(text), std::move(props)));
    }
    return saves;
}

void MissionEditor::ImportCloudSave(const std::vector<std::pair<std::string, std::string>>& saves) {
    // The old campaigns go before any entry is read, so an empty list, or one with only unreadable
    // entries, leaves none stored. The uid counter is not touched here; the next Awake lifts it
    // above the highest uid its scan finds.
    DeleteAllCampaigns();
    for (const auto& [name, data] : saves) {
        const int32_t uid = CustomCampaignData::UIDOfSaveKey(name);
        // Stored campaigns get uids from 1 up, so zero or less marks a name that is not accepted
        // as a key.
        if (uid <= 0) {
            eng::Log::Error("MissionEditor: cloud save \"" + CustomMissionTranslatedText::CleanText(name) + "\" is no campaign key, skipped");
            continue;
        }
        CustomCampaignData probe;
        if (!probe.LoadFromString(data)) {
            eng::Log::Error("MissionEditor: cloud save \"" + name + "\" is no readable campaign, skipped");
            continue;
        }
        SaveWrapper::SetString(name, data);
    }
    SaveWrapper::Save();
}

void MissionEditor::DeleteAllCampaigns() {
    for (const std::string& key : SaveWrapper::Keys())
        if (IsCustomDigitsKey(key)) SaveWrapper::DeleteKey(key);
    SaveWrapper::Save();
}

void MissionEditor::SetCurrentCampaignChanged() {
    // Does nothing when no editor is open or no campaign is chosen, so callers need not check
    // first.
    if (MissionEditor* ed = instance.get(); ed && ed->campaign) ed->campaign->changed = true;
}

// The bool exists only to run the registration during static initialisation. These statics outlive
// the component, so without the reset one test's parked selection would carry over into the next.
[[maybe_unused]] static const bool kMissionEditorTestReset = TestReset::Register(60, [] {
    MissionEditor::campaignBeforeTestUID = -1;
    MissionEditor::missionBeforeTestIdx = -1;
    MissionEditor::shownNotLoggedToCloudMessage = false;
});

// The id lives in the career's common save: read it first, so that the first save does not load the
// stored record over a value just set.
int32_t MissionEditor::GetNextCustomCampaignUID() {
    if (!Player::commonDataInitialized) Player::LoadCommon();
    return Player::GetNextCustomCampaignUIDValue();
}

void MissionEditor::SetNextCustomCampaignUID(int32_t uid) {
    if (!Player::commonDataInitialized) Player::LoadCommon();
    Player::SetNextCustomCampaignUIDValue(uid);
}

// Every change of the campaigns is a change of the cloud save set.
void MissionEditor::NoteCampaignsChanged() {
    Player::RaiseChangesCounter();
    Player::Save();
}

// ---- validation ----

namespace {

int Weight(eqType e) {
    const int v = static_cast<int>(e);
    // Kinds numbered below 15 weigh 1 without being listed, so renumbering eqType can change a
    // mission's count. Kinds that are neither below 15 nor named in the switch weigh 0 and add
    // nothing.
    if (v < 15) return 1;
    switch (e) {
        case eqType::tank: case eqType::static_aa: case eqType::vehicle_aa: case eqType::convoyAmmo: case eqType::convoyFuel:
        case eqType::convoyTanks: case eqType::vehicle_aa_small: case eqType::cutter: case eqType::containerShip:
        case eqType::navalDrone: case eqType::townAA:
            return 1;
        case eqType::destroyer: case eqType::cruiser: return 2;
        case eqType::carrier: return 3;
        default: return 0;
    }
}

bool IsCountedStructure(eqType e) {
    switch (e) {
        case eqType::refinery: case eqType::storage: case eqType::fuelTank: case eqType::airfield: case eqType::headquaters:
        case eqType::coalMine: case eqType::windFarm: case eqType::seaWindFarm: case eqType::oilField:
            return true;
        default: return false;
    }
}

}  // namespace

MissionEditor::MissionCount MissionEditor::CountEnemies(const CustomMissionData& m) {
    MissionCount c;
    for (const CustomMissionTask& t : m.tasks) {
        const auto type = static_cast<eTask>(t.type);
        if (type == eTask::destroyEnemy || type == eTask::protectFriend) c.hasMainTask = true;
        // A protect task satisfies the need for a main task but adds no enemies. An ignore task
        // adds to the total only, so 10 enemies to destroy and 5 to ignore give all = 15 and
        // destroy = 10.
        if (type != eTask::destroyEnemy && type != eTask::ignoreEnemy) continue;
        // 64 bits: counts from outside texts are clamped, but the sum must not wrap whatever comes.
        const int64_t n = IsCountedStructure(t.eqType) ? activeEnemiesCountInStructures
                                                       : int64_t{t.count} * t.waves * Weight(t.eqType);
        c.all += n;
        if (type == eTask::destroyEnemy) c.destroy += n;
    }
    return c;
}

bool MissionEditor::IsValidMission(const CustomMissionData& m) {
    const MissionCount c = CountEnemies(m);
    // Both minimums must hold together: 12 enemies to destroy and 2 to ignore pass the first with
    // 12 against 10, yet fail the second with 14 against 15.
    return c.hasMainTask && c.destroy >= minMainTaskActiveEnemiesOnMissionCount && c.all >= minTotalActiveEnemiesOnMissionCount &&
           !m.planes.empty();
}

bool MissionEditor::IsValidMission(bool allMissions, bool showMessage) {
    if (!campaign) return false;
    std::vector<CustomMissionData*> list;
    if (allMissions)
        for (const auto& m : campaign->missions) list.push_back(m.get());
    else if (mission)
        list.push_back(mission.get());
    for (CustomMissionData* m : list) {
        if (IsValidMission(*m)) continue;
        if (showMessage) {
            const MissionCount c = CountEnemies(*m);
            // The three quoted numbers repeat the header's limits for all enemies, for destroy
            // tasks and for a structure's worth, so they have to change along with those
            // constants.
            MessageBox(Trl::GetFormat("tEditorInvalidMissionInfo", m->missionName.GetEditorText(), "15", "10", "5", c.all, c.destroy),
                       MessageBoxButtons::Close);
        }
        return false;
    }
    // An empty list is not valid: a campaign without missions, or a check of the current mission
    // when there is none, gives false without a message.
    return !list.empty();
}

// ---- lifecycle ----

void MissionEditor::Awake() {
    MissionGenerator::ClearMissionData();
    campaigns.clear();
    int32_t highest = 0;
    const int32_t next = GetNextCustomCampaignUID();
    for (int32_t uid : ScanCampaignUIDs(next > INT32_MAX - 50 ? INT32_MAX : next + 50, &highest)) {
        auto c = std::make_shared<CustomCampaignData>();
        // A campaign that cannot be loaded stays out of the list, but its uid still counts in
        // `highest`, so the counter moves past it too.
        if (!c->Load(uid)) continue;
        campaigns.push_back(std::move(c));
    }
    Log::Info("MissionEditor: " + std::to_string(campaigns.size()) + " campaigns loaded");
    // Lifts the counter above everything the scan found: with the counter at 5 and a highest hit
    // of 12, the next uid becomes 13. An empty store whose counter is still 0 starts at 1, because
    // SaveCampaign takes 0 and below to mean not stored yet.
    if (highest >= GetNextCustomCampaignUID() && highest < INT32_MAX) SetNextCustomCampaignUID(highest + 1);
    else if (campaigns.empty() && GetNextCustomCampaignUID() == 0) SetNextCustomCampaignUID(1);
    const bool backFromFlight = MissionGenerator::customMission != nullptr;
    if (backFromFlight) MissionGenerator::ResetCustomMissionType();
    // Slot 1 speaks for the whole cache: once it is filled, later visits read no descriptors
    // again. The bound of 13 in the loop keeps ids inside the array, and slot 0 is not filled
    // here.
    if (!cachedLocations[1]) {
        for (int id = MissionGenerator::locationFirstIdx; id <= MissionGenerator::maxLocationAll && id < 13; ++id)
            if (auto t = Template::Load("MISSIONS/LOCATION_" + std::to_string(id))) cachedLocations[id] = t->Read<Location>();
    }
    instance = Handle<MissionEditor>(this);
    bool reselected = false;
    // The list has just been rebuilt, so the campaign is looked up by uid and not by its old
    // position. A campaign flown without ever being stored was parked with -1 and is not looked
    // for.
    if (campaignBeforeTestUID > 0) {
        for (size_t i = 0; i < campaigns.size(); ++i)
            if (campaigns[i]->campaignUID == campaignBeforeTestUID) {
                SetCurrentCampaign(static_cast<int>(i), missionBeforeTestIdx);
                reselected = true;
                Log::Info("MissionEditor: campaign " + std::to_string(campaignBeforeTestUID) + " mission " +
                          std::to_string(missionBeforeTestIdx) + " selected again" +
                          (backFromFlight ? " after the test flight" : ""));
                break;
            }
    }
    // Cleared even when nothing matched, so a later visit does not jump back to an old selection.
    campaignBeforeTestUID = -1;
    missionBeforeTestIdx = -1;
    // Guarantees a current campaign and mission after Awake. It stays outside the list until it is
    // saved, and asks for no preview because Start builds one.
    if (!reselected) AddNewCampaign(false, -1);
}

void MissionEditor::Start() {
    // Must come before ReloadTerrain, which returns at once while this is false. That is also why
    // selecting a campaign in Awake builds no preview of its own.
    started_ = true;
    ReloadTerrain();
    StartRoutine(CloudNotice());
    if (!menuButtons.empty())
        if (GameObject* b = menuButtons[static_cast<int>(Window::Campaigns)].get()) b->SendMessage("Click");
}

Routine MissionEditor::CloudNotice() {
    while (Fade::IsFadingIn()) co_await NextFrame();
    // The hint to log in is shown once per run of the program. A visit that does not show it tells
    // about a ban instead, if there is one.
    if (CloudSave_UserSession::IsLoggedIn() || shownNotLoggedToCloudMessage) {
        if (!CloudSave_UserSession::logged_ban_info.empty())
            MessageBox(Trl::GetFormat("tEditorBannedFromCloudSaveMessage", CloudSave_UserSession::logged_ban_info), MessageBoxButtons::Close);
        co_return;
    }
    shownNotLoggedToCloudMessage = true;
    MessageBox(Trl::Get("tEditorNotLoggedToCloudSaveMessage"), MessageBoxButtons::Close);
}

void MissionEditor::Update() {
    // Each new change overwrites the stored time, so the wait starts again: moves at 10.0 and 10.6
    // lead to one rebuild, in the first frame after 11.6. The time is zeroed before the rebuild so
    // that it happens once.
    if (customTerrainHeightChanged > 0 && Time::time() - customTerrainHeightChanged > 1) {
        customTerrainHeightChanged = 0;
        ReloadTerrain();
    }
    StepMessages();
    StepGamepadMenu();
}

void MissionEditor::OnDestroy() {
    // Only the registered editor clears the handle; if another one has taken over by now, its
    // entry must survive.
    if (instance.get() == this) instance = {};
    // A test flight still needs the campaign and mission in the generator after this scene is
    // gone. On any other exit they are dropped, so they do not linger as a custom mission.
    if (!testMission) {
        MissionGenerator::customCampaign.reset();
        MissionGenerator::customMission.reset();
    }
    if (changedCampaigns) NoteCampaignsChanged();
}

// ---- campaigns ----

bool MissionEditor::IsCampaignChanged() const { return campaign && campaign->changed; }

void MissionEditor::SetChanged() {
    if (campaign) campaign->changed = true;
}

void MissionEditor::SetCurrentCampaign(int index, int missionIndex) {
    // An index outside the list keeps the present selection.
    if (index < 0 || index >= static_cast<int>(campaigns.size())) return;
    campaign = campaigns[static_cast<size_t>(index)];
    // A stored campaign without missions (written elsewhere) gets the one every campaign keeps.
    if (campaign->missions.empty()) AddNewMission();
    const int n = static_cast<int>(campaign->missions.size());
    // A mission index of -1 or past the end selects the first mission; the step above has made
    // sure there is one.
    mission = campaign->missions[static_cast<size_t>(missionIndex < 0 || missionIndex >= n ? 0 : missionIndex)];
    ReloadTerrain();
    // A banned account shares nothing.
    if (campaign->active && !CloudSave_UserSession::logged_ban_info.empty()) {
        campaign->active = false;
        campaign->changed = true;
        // `active` is already off here, so this save skips the validation and its message.
        SaveCampaign();
    }
    if (EditorCamera* cam = EditorCamera::instance.get()) cam->ResetCamera();
}

void MissionEditor::AddNewCampaign(bool reloadTerrain, int32_t uid) {
    campaign = std::make_shared<CustomCampaignData>();
    campaign->campaignUID = uid;
    AddNewMission();
    mission = campaign->missions.back();
    // AddNewMission has just set this flag. It is taken back so that an untouched new campaign
    // does not ask to be saved before a test flight.
    campaign->changed = false;
    if (reloadTerrain) ReloadTerrain();
    if (EditorCamera* cam = EditorCamera::instance.get()) cam->ResetCamera();
}

void MissionEditor::AddNewMission() {
    if (!campaign) return;
    auto m = std::make_shared<CustomMissionData>();
    const auto enemies = campaign->GetPossibleEnemies();
    // Starts the mission with an enemy this campaign allows; with no candidates the default nation
    // stays.
    if (!enemies.empty()) m->enemyNation = enemies.front();
    // Only appended: the current mission does not change, so a caller that wants to edit the new
    // one has to select it.
    campaign->missions.push_back(std::move(m));
    // The campaign stops being shared, because the mission just added has not been through the
    // validity check.
    campaign->active = false;
    campaign->changed = true;
}

void MissionEditor::SaveCampaign() {
    if (!campaign) return;
    // Edits of tasks may have left a published mission unflyable: such a campaign is not shared.
    if (campaign->active && !IsValidMission(true, true)) {
        campaign->active = false;
        campaign->changed = true;
        Log::Info("MissionEditor: campaign " + std::to_string(campaign->campaignUID) + " no longer valid, unpublished");
    }
    // A campaign stored for the first time changes the saves as much as an edit does.
    const bool changed = campaign->changed || campaign->campaignUID <= 0;
    // The local copy is needed because the campaign's own flag is cleared before the last line
    // asks whether to raise the change counter. Saving an untouched stored campaign raises
    // nothing.
    if (changed) changedCampaigns = true;
    if (campaign->campaignUID <= 0) {
        // Never an id whose key holds a campaign already, even one beyond the scan's reach.
        int32_t uid = GetNextCustomCampaignUID();
        while (uid < INT32_MAX && (uid <= 0 || SaveWrapper::HasKey(CustomCampaignData::SaveKey(uid)))) ++uid;
        // With the counter at 7 and keys 7 and 8 already taken, the campaign gets 9 and the
        // counter moves to 10. At INT32_MAX the counter stays where it is instead of overflowing.
        SetNextCustomCampaignUID(uid < INT32_MAX ? uid + 1 : uid);
        campaign->campaignUID = uid;
        // The list shares the object being edited, so later edits show there without another push.
        campaigns.push_back(campaign);
    }
    campaign->Save();
    campaign->changed = false;
    if (changed) NoteCampaignsChanged();
}

// ---- preview ----

void MissionEditor::ReloadTerrain() {
    // Before the first run the scene is still being made; the first run builds the preview.
    if (!mission || !started_) return;
    TerrainGen4::dontDelayInit = true;
    // At once: the new location's spawn areas and roads must not meet the old ones.
    if (Location* l = Location::instance.get()) Object::DestroyImmediate(l->gameObject());
    if (ForestGenerator* f = ForestGenerator::instance.get()) Object::DestroyImmediate(f->gameObject());
    const std::string path = "MISSIONS/LOCATION_" + std::to_string(mission->locationID);
    auto location = Template::Load(path);
    // When the template is missing, the old world is already gone, but the generator's settings
    // below keep their former values.
    if (!location) return;
    // These statics are filled before Instantiate, so whatever the new location starts up already
    // finds this mission's terrain, biome and weather.
    MissionGenerator::customCampaign = campaign;
    MissionGenerator::customMission = mission;
    MissionGenerator::hType = mission->terrainHeightType;
    MissionGenerator::areaBiome = mission->biome;
    // Type 6 is night: it becomes weather 2 with the night flag set. Any other type passes through
    // unchanged, so 3 gives weather 3 by day.
    MissionGenerator::weather = mission->weatherType == 6 ? 2 : mission->weatherType;
    MissionGenerator::nightMission = mission->weatherType == 6;
    RoadVehicle::Reset();
    location->Instantiate(Vector3::zero, Quaternion::identity);
    Shader::SetGlobalColor("_HueColor", MissionGenerator::GetTownHue());
    if (mission->biome == eBiome::desert) Weather::SetDesert();
    ColorSetup::Set(MissionGenerator::GetColorSetup());
    const int b = static_cast<int>(mission->biome);
    // The biome's number picks the forest, so forestP has to keep the order of eBiome.
    MissionGenerator::forestPrefab = Template::Load("MISSIONS/" + MissionGenerator::forestP[static_cast<size_t>(b)]);
    MissionGenerator::PreloadMaterials();
    gameObject()->SendMessage("ReloadWeather");
    Log::Info("MissionEditor: preview of " + path + " built");
}

// Zero means that no change is pending, so a change made at time 0 is stored as a tiny positive
// value; otherwise Update would miss it.
void MissionEditor::OnCustomTerrainHeightChanged() { customTerrainHeightChanged = std::max(Time::time(), 0.0001f); }

// ---- message box ----

bool MissionEditor::IsMessageBoxShown() const { return shownMessage_ != nullptr; }

void MissionEditor::MessageBox(const std::string& text, MessageBoxButtons buttons, MessageCallback callback) {
    messageQueue_.push_back({text, buttons, std::move(callback)});
    // With no box up, the queue moves on within this call, so IsMessageBoxShown is already true
    // when it returns.
    if (!shownMessage_) StepMessages();
}

void MissionEditor::OpenMessage(const PendingMessage& m) {
    // Preset so that a window hidden by anything other than a message button reports Close, not
    // the answer to the previous box.
    messageResult = MessageBoxResult::Close;
    if (GameObject* w = messageWindow.get()) w->SetActive(true);
    if (TextMesh* t = messageText.get()) {
        t->SetText(m.text);
        t->gameObject()->SendMessage("TextChanged");
    }
    const std::pair<GameObject*, MessageBoxButtons> groups[] = {{messagageButtonClose.get(), MessageBoxButtons::Close},
                                                                {messageButtonsOkCancel.get(), MessageBoxButtons::OkCancel},
                                                                {messageButtonsYesNo.get(), MessageBoxButtons::YesNo},
                                                                {messageButtonsYesNoCancel.get(), MessageBoxButtons::YesNoCancel}};
    for (const auto& [g, kind] : groups)
        if (g) g->SetActive(kind == m.buttons);
}

void MissionEditor::StepMessages() {
    // The window's own state decides whether a box is finished, not the button. If no window is
    // assigned, a box counts as closed at the next step and its callback gets Close.
    const bool windowShown = messageWindow && messageWindow->activeSelf();
    if (shownMessage_ && !windowShown) {
        // Taken out of the member before the callback runs, because the callback may call
        // MessageBox itself. That call then sees no box on screen and can open the next one, and
        // the check below leaves it alone. `done` keeps the running callback alive meanwhile.
        auto done = std::move(shownMessage_);
        if (done->callback) done->callback(messageResult);
    }
    if (!shownMessage_ && !messageQueue_.empty()) {
        // Moved to its own storage first, since pop_front destroys the queue's element while the
        // text and callback are needed until the box closes.
        shownMessage_ = std::make_unique<PendingMessage>(std::move(messageQueue_.front()));
        messageQueue_.pop_front();
        OpenMessage(*shownMessage_);
        Log::Info("MissionEditor: message: " + shownMessage_->text);
    }
}

void MissionEditor::OnMessageButton(MessageBoxResult r) {
    // Stored before the window is hidden, because StepMessages passes it to the callback. Calling
    // that directly delivers the answer within the click instead of at the next Update.
    messageResult = r;
    if (GameObject* w = messageWindow.get()) w->SetActive(false);
    StepMessages();
}

// ---- test flight ----

void MissionEditor::OnTestMission() {
    if (testMission || !campaign || !mission) return;
    // Only the current mission has to be valid for a flight; the campaign's other missions may be
    // unfinished.
    if (!IsValidMission(false, true)) return;
    if (!IsCampaignChanged()) {
        StartTestFlight();
        return;
    }
    // Yes saves and then flies, No flies with the unsaved edits still in memory, and Cancel or
    // Close stays in the editor.
    MessageBox(Trl::Get("tEditorSaveCampaignQuestion"), MessageBoxButtons::YesNoCancel, [this](MessageBoxResult r) {
        if (r == MessageBoxResult::Cancel || r == MessageBoxResult::Close) return;
        if (r == MessageBoxResult::Yes) SaveCampaign();
        StartTestFlight();
    });
}

void MissionEditor::StartTestFlight() {
    // Checked again because the question can be queued twice before it is answered, and both
    // answers would start a flight.
    if (testMission) return;
    // Besides blocking a second start, this tells OnDestroy to leave the generator's campaign and
    // mission in place.
    testMission = true;
    StartRoutine(TestFlight());
}

Routine MissionEditor::TestFlight() {
    Fade::Out(1);
    co_await WaitForSeconds(1);
    // Plain numbers are parked instead of pointers, because the next Awake builds new objects from
    // the store. They are read after the wait, when a save made just before the flight has already
    // assigned its uid.
    campaignBeforeTestUID = campaign->campaignUID;
    missionBeforeTestIdx = campaign->GetMissionIndex(mission.get());
    Log::Info("MissionEditor: test flight of campaign " + std::to_string(campaignBeforeTestUID) + " mission " +
              std::to_string(missionBeforeTestIdx));
    MissionGenerator::InitCustomMissionType(campaign, mission, true, false);
    SceneManager::LoadScene("base");
}

// ---- help ----

void MissionEditor::OnShowHelp(int window) {
    // The names follow the order of the Window enum and complete the translation key: window 3
    // gives "tEditorHelp_Tasks".
    static const char* kWindowNames[] = {"Campaigns", "Missions", "Terrain", "Tasks", "Planes", "TestMission", "Settings"};
    std::string text;
    // An index outside 0 to 6 asks for the whole manual: seven texts joined by blank lines,
    // without the one for Settings. Closing it then leads to the Settings button.
    if (window < 0 || window > 6) {
        for (const char* k : {"tEditorHelp_Start", "tEditorHelp_Campaigns", "tEditorHelp_Missions", "tEditorHelp_Terrain",
                              "tEditorHelp_Tasks", "tEditorHelp_Planes", "tEditorHelp_TestMission"})
            text += (text.empty() ? "" : "\n\n") + Trl::Get(k);
        currHelpWindowIdx = static_cast<int>(Window::Settings);
    } else {
        text = Trl::Get(std::string("tEditorHelp_") + kWindowNames[window]);
        currHelpWindowIdx = window;
    }
    if (TextMesh* t = helpText.get()) {
        t->SetText(text);
        t->gameObject()->SendMessage("TextChanged");
        // Comes after the text is set, since the scroll area is fitted to its contents.
        if (auto* scroll = t->gameObject()->GetComponentInParent<MUI_ClippedScroll>()) scroll->AutoAdjustToContents(true);
    }
}

void MissionEditor::OnCloseHelp() {
    // Still -1 if no help was ever shown, and the scene may supply fewer buttons than there are
    // windows; in both cases nothing is reopened.
    if (currHelpWindowIdx < 0 || currHelpWindowIdx >= static_cast<int>(menuButtons.size())) return;
    GameObject* b = menuButtons[static_cast<size_t>(currHelpWindowIdx)].get();
    if (!b) return;
    b->SendMessage("Click");
    // The click alone need not move the gamepad selection, so it is set to the same button here.
    if (GameObject* w = controllerWindowMenuButtons.get())
        if (auto* sel = w->GetComponent<ControllerSelectionWindow>()) sel->SelectObject(b);
}

// ---- gamepad menu ----

void MissionEditor::OnMenuButtonPrev() { MenuStep(-1); }
void MissionEditor::OnMenuButtonNext() { MenuStep(1); }

void MissionEditor::MenuStep(int dir) {
    GameObject* w = controllerWindowMenuButtons.get();
    auto* sel = w ? w->GetComponent<ControllerSelectionWindow>() : nullptr;
    if (!sel) return;
    GameObject* before = sel->GetSelectedObject();
    sel->SelectNextObjectInDirection(Vector2(static_cast<float>(dir), 0));
    // An unchanged selection means there was nothing further in that direction, so the furthermost
    // control is tried instead. If that changes nothing either, the step ends below without a
    // click.
    if (sel->GetSelectedObject() == before) sel->SelectFurthermostControl();
    GameObject* now = sel->GetSelectedObject();
    if (!now || now == before) return;
    GameObject* test = menuButtons.size() > 5 ? menuButtons[5].get() : nullptr;
    // Other buttons are clicked as soon as the step reaches them. The test button is only
    // selected, because a click on it would start the flight while the player is just moving along
    // the menu.
    if (now != test) {
        now->SendMessage("Click");
        return;
    }
    // Closes the first window found open, since the test button has no window of its own to
    // replace it.
    for (const auto& c : windowCloseButtons)
        if (GameObject* g = c.get(); g && g->activeInHierarchy()) {
            g->SendMessage("Click");
            break;
        }
    // Selected after the close click, so that the test button ends up chosen whatever that click
    // did to the selection.
    sel->SelectObject(test);
}

void MissionEditor::StepGamepadMenu() {
    GameObject* w = controllerWindowMenuButtons.get();
    auto* sel = w ? w->GetComponent<ControllerSelectionWindow>() : nullptr;
    if (!sel || !ControllerInput::HaveUIInputFromJoystick()) return;
    // While the menu window has the focus, or a message or the translator is open, the buttons
    // must not act a second time behind it.
    if (sel->IsFocusWindow() || IsMessageBoxShown() || (translatorWindow && translatorWindow->activeInHierarchy())) return;
    for (GameObject* b : {controllerButtonPrevWnd.get(), controllerButtonNextWnd.get()})
        if (b && b->activeInHierarchy())
            if (auto* cs = b->GetComponent<ControllerSelectable>()) cs->StepClick();
    // Each button is asked for its own assigned action; a missing button, or one without an
    // action, counts as not pressed.
    auto pressed = [](GameObject* b) {
        auto* cs = b ? b->GetComponent<ControllerSelectable>() : nullptr;
        return cs && cs->action != ControllerInput::eAction::none && ControllerInput::GetUIActionDown(cs->action);
    };
    GameObject* settings = menuButtons.size() > 6 ? menuButtons[6].get() : nullptr;
    GameObject* test = menuButtons.size() > 5 ? menuButtons[5].get() : nullptr;
    if (pressed(settings) && sel->GetSelectedObject() != settings) {
        sel->SelectObject(settings);
        settings->SendMessage("Click");
    }
    // Works only once the button is selected, so a flight takes two steps: move to it, then press
    // its action.
    if (pressed(test) && sel->GetSelectedObject() == test) test->SendMessage("Click");
    bool closeShown = false;
    for (const auto& c : windowCloseButtons)
        if (c && c->activeInHierarchy()) closeShown = true;
    const bool highlight = menuButtonsSelector && menuButtonsSelector->activeSelf();
    // With no window open, a leftover highlight or selection is cleared. The test button is
    // exempt: MenuStep closes the open window and leaves it selected, and without this exception
    // the next frame would deselect it before its action could be pressed.
    if ((highlight || sel->GetSelectedObject()) && !closeShown && sel->GetSelectedObject() != test) {
        if (highlight) menuButtonsSelector->SetActive(false);
        sel->SelectObject(nullptr);
    }
}
