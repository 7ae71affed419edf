// The career's stored texts: one nation save per nation and mode, and the common save of the set.
#include <algorithm>
#include <climits>

#include "career/Achievements.h"
#include "career/CareerText.h"
#include "career/Player.h"
#include "career/PlayerPlane.h"
#include "core/config/GameConfig.h"
#include "core/startup/StartupNotices.h"
#include "core/stores/SaveWrapper.h"
#include "engine/base/Log.h"
#include "engine/io/KeyValueStore.h"
#include "engine/math/Random.h"
#include "engine/text/DateTime.h"
#include "menus/Tutorial.h"
#include "missions/Campaigns.h"
#include "missions/MissionGenerator.h"
#include "online/CloudSave_Controller.h"
#include "online/CloudSave_UserSession.h"

using eng::Log;

namespace {

// Nations are numbered 0 to 4. Any other value counts as no open nation: `Save` then skips the
// nation text and `LoadNationSave` returns false before a key is built from the number.
bool ValidNation(eNation n) { return static_cast<int>(n) >= 0 && static_cast<int>(n) < 5; }

// Accepts "cmp" followed by numbers that each stand behind a '|'. "cmp|3|0" splits after the
// prefix into an empty piece, "3" and "0" and passes; "cmp3|0" fails because its first piece is
// not empty, and "cmp|-1" fails on the negative number. The one extra piece allowed over
// `kMaxEntries` is that empty first one.
bool IsCampaignText(std::string_view t) {
    if (t.substr(0, 3) != "cmp") return false;
    const auto parts = careertext::Split(t.substr(3), '|');
    if (!parts[0].empty() || parts.size() > Campaigns::kMaxEntries + 1) return false;
    for (size_t i = 1; i < parts.size(); ++i) {
        int32_t v = 0;
        if (!careertext::ParseInt(parts[i], v) || v < 0) return false;
    }
    return true;
}

// The separator follows every field, the last one included. Nothing is escaped, so a value holding
// a ';' would be read back as two fields and shift all that follow.
void AppendField(std::string& s, const std::string& v) {
    s += v;
    s += ';';
}

template <class T>
void AppendNumber(std::string& s, T v) {
    AppendField(s, std::to_string(v));
}

}  // namespace

std::string Player::GetSaveKey() { return GetSaveKey(nation, advancedMode); }

// Each nation has two separate careers, one per mode: nation 2 is stored as "Save_QL_2" in
// advanced mode and as "Save_QL_2_basic" otherwise. Changing either form would make existing
// careers unfindable.
std::string Player::GetSaveKey(eNation n, bool advanced) {
    return "Save_QL_" + std::to_string(static_cast<int>(n)) + (advanced ? "" : "_basic");
}

bool Player::HasCommonSave() { return SaveWrapper::HasKey(GetCommonSaveKey()); }

// ---------------------------------------------------------------- writing

std::string Player::GetSaveString() {
    // Fields have no names, only positions, so the order here must match `LoadNationSaveText` step
    // by step. A change to one side needs the same change on the other and a new `saveVer`, or
    // older texts would be read into the wrong values.
    std::string s;
    AppendNumber(s, saveVer);
    // The summary packs figures into one field, split by '|', so that `GetSaveInfo` can show a
    // career without parsing its planes and pilots. It reads the first four by position: planes,
    // pilots, missions, gold.
    const std::string summary = std::to_string(planes.size()) + "|" + std::to_string(pilots.size()) + "|" +
                                std::to_string(finishedMissions) + "|" + std::to_string(cash[0]) + "|" +
                                std::to_string(cash[1]) + "|" + std::to_string(cash[2]) + "|" + std::to_string(cash[3]) +
                                "|" + std::to_string(GetSkillsNum());
    AppendField(s, summary);
    AppendNumber(s, planes.size());
    // No operation empties a slot; one that is empty anyway is written as a blank record, so the slots
    // that seats and wounded pilots name keep their places.
    for (const auto& p : planes) AppendField(s, p ? p->GetSaveString() : PlayerPlane().GetSaveString());
    AppendNumber(s, pilots.size());
    for (const auto& p : pilots) AppendField(s, p ? p->GetSaveString() : Pilot().GetSaveString());
    // These three arrays are written without a count. The loader expects exactly 6, 11 and 4
    // numbers, so resizing one changes the format.
    for (int32_t v : structures) AppendNumber(s, v);
    for (int32_t v : skills) AppendNumber(s, v);
    for (int32_t v : cash) AppendNumber(s, v);
    AppendNumber(s, repairsDone);
    AppendNumber(s, finishedMissions);
    // Holds the place of the reserved field the loader skips; without it the tutorial step would
    // be read from the wrong position.
    AppendField(s, "0");
    AppendNumber(s, Tutorial::GetStep());
    AppendField(s, Achievements::GetSaveString());
    AppendField(s, Campaigns::GetSaveString());
    return s;
}

// Builds the text, but also fills in identity values that are still unset, so a first call changes
// the player's state. With `emptySaveUID` no id is created and 0 is written in its place, while
// the start values are still filled in.
std::string Player::GetCommonSaveString(bool emptySaveUID) {
    if (!emptySaveUID && saveUID == 0) {
        const eng::DateTime now = eng::DateTime::Now();
        const float r = eng::Random::value();
        // Random value, seconds and milliseconds are added and scaled: 0.5 at 30 s and 250 ms
        // gives (0.5 + 0.5 + 0.25) * 10000000 + 1 = 12500001. The final 1 keeps a sum of zero from
        // yielding 0, which means "no id yet" and would cause a new id to be drawn next time.
        const float id = (r + static_cast<float>(now.second()) / 60.0f + static_cast<float>(now.millisecond()) / 1000.0f) *
                             10000000.0f +
                         1.0f;
        saveUID = static_cast<uint32_t>(id);
    }
    // The start values are set once, while they are empty, and then travel with the set; the
    // version written after them is that of the current writer and changes with each save.
    if (startGameCloudSaveUserID == 0) startGameCloudSaveUserID = CloudSave_UserSession::logged_account_id;
    if (startGameAppVersion.empty()) startGameAppVersion = GameConfig::GetApplicationVersion();
    if (startGameDate.empty()) startGameDate = eng::DateTime::Now().ToSortable();
    std::string s;
    AppendNumber(s, saveVer);
    AppendNumber(s, emptySaveUID ? 0u : saveUID);
    AppendNumber(s, startGameCloudSaveUserID);
    AppendField(s, startGameAppVersion);
    AppendField(s, startGameDate);
    AppendField(s, GameConfig::GetApplicationVersion());
    AppendNumber(s, changesCounter);
    // Four placeholders the reader steps over. It takes the third as the count of a list, so a
    // value other than "0" there would make it skip that many further fields.
    AppendField(s, "0");
    AppendField(s, "0");
    AppendField(s, "0");
    AppendField(s, "0");
    AppendNumber(s, nextCustomCampaignUID);
    // Each map is written as its size and then id and value pairs, difficulty before rating.
    // `LoadCommon` relies on the same order, as nothing in the text tells the two apart.
    for (const auto* m : {&customCampaignRatedDifficulty, &customCampaignRatedRating}) {
        AppendNumber(s, m->size());
        for (const auto& [id, v] : *m) {
            AppendNumber(s, id);
            AppendNumber(s, v);
        }
    }
    // Read back as the length of a list whose entries are skipped; 0 means no entries follow.
    AppendField(s, "0");
    AppendNumber(s, customCampaignFavorites.size());
    for (int64_t id : customCampaignFavorites) AppendNumber(s, id);
    AppendNumber(s, customCampaignProgress.size());
    for (const auto& p : customCampaignProgress) {
        AppendNumber(s, p.guid);
        AppendNumber(s, p.mission);
    }
    AppendNumber(s, customCampaignFinished.size());
    for (int64_t id : customCampaignFinished) AppendNumber(s, id);
    return s;
}

// Stores the nation text when a career is open, and the common set in every case, so the latter is
// kept up to date from the main menu too.
void Player::Save() {
    // The community's and a custom mission's profiles are not the stored career; no nation is open in
    // the main menu and after a delete.
    if (!communityMode && initialized && ValidNation(nation) && !customMissionProfile) {
        Log::Info("Player Save nation=" + NationName(nation));
        const std::string key = GetSaveKey();
        const std::string text = GetSaveString();
        // An unchanged career is not written again and does not raise the counter, so repeated
        // saves do not look like progress. The raise comes before the common set is built below,
        // since that text carries the counter.
        if (SaveWrapper::GetString(key) != text) {
            RaiseChangesCounter();
            SaveWrapper::SetString(key, text);
        }
    }
    if (!commonDataInitialized) LoadCommon();
    SaveWrapper::SetString(GetCommonSaveKey(), GetCommonSaveString(false));
    SaveWrapper::Save();
}

void Player::SaveCommon() {
    // Written over the stored one only once that has been read, so no stored set loses its identity.
    if (!commonDataInitialized) LoadCommon();
    SaveWrapper::SetString(GetCommonSaveKey(), GetCommonSaveString(false));
    SaveWrapper::Save();
}

// `Save` must come first, so that the cloud controller is asked to send only after the new state
// has been stored.
void Player::SaveImmediatelyAfterImportantChange() {
    Save();
    CloudSave_Controller::ResetLastSendTime();
    CloudSave_Controller::Instance()->TrySendChangedLocalSave();
}

// ---------------------------------------------------------------- reading

void Player::KeepUnreadable(const std::string& key, const std::string& text, const std::string& why) {
    const std::string aside = key + "_unreadable";
    SaveWrapper::SetString(aside, text);
    SaveWrapper::Save();
    Log::Error("Player: the stored career \"" + key + "\" could not be read (" + why + "); it is kept as \"" + aside +
               "\" and a new career starts");
    StartupNotices::AddTranslation("tCareerUnreadable", "");
}

// The common set is read first if needed; a damaged one falls back to defaults and does not stop
// the career. The result speaks only of the nation save.
bool Player::Load() {
    if (!commonDataInitialized) LoadCommon();
    return LoadNationSave(false);
}

// Returns false without a notice when there is simply no save, and through `KeepUnreadable` when
// there is one that cannot be used. `initialized` is set only on success, and `Save` writes no
// nation text without it.
bool Player::LoadNationSave(bool forceInCommunityMode) {
    if ((communityMode && !forceInCommunityMode) || !ValidNation(nation)) return false;
    Log::Info("Player LoadNationSave nation=" + NationName(nation));
    const std::string key = GetSaveKey();
    if (!SaveWrapper::HasKey(key)) {
        Log::Info("Player LoadNationSave -> not found");
        return false;
    }
    const std::string text = SaveWrapper::GetString(key);
    const auto fields = careertext::Split(text, ';');
    // The loader below checks the version again; testing it here lets the log tell another version
    // from damage. At most 16 characters are quoted, since a damaged text may have no early
    // separator.
    if (fields[0] != std::to_string(saveVer)) {
        KeepUnreadable(key, text, "version " + std::string(fields[0].substr(0, 16)) + " instead of 7");
        return false;
    }
    if (!LoadNationSaveText(text)) {
        KeepUnreadable(key, text, "damaged or without planes");
        return false;
    }
    MissionGenerator::Init();
    initialized = true;
    Log::Info("Player LoadNationSave -> " + std::to_string(finishedMissions) + " missions, gold " + std::to_string(cash[0]) +
              ", silver " + std::to_string(cash[1]) + ", fuel " + std::to_string(cash[2]) + ", exp " + std::to_string(cash[3]));
    return true;
}

// Parses everything into locals and assigns the members only after the last check has passed, so a
// text refused halfway leaves the current planes, pilots and money as they were.
bool Player::LoadNationSaveText(std::string_view text) {
    careertext::Fields f(careertext::Split(text, ';'));
    if (f.Int() != saveVer) return false;
    f.Text();  // the summary, read only for previews
    // A career must own at least one plane; a count of 0 is refused like damage.
    const int32_t n = f.Count(1);
    if (!f.ok() || n <= 0) return false;
    std::vector<std::shared_ptr<PlayerPlane>> ps;
    ps.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        auto p = std::make_shared<PlayerPlane>();
        if (!p->LoadFromString(f.Text()) || !f.ok()) return false;
        ps.push_back(std::move(p));
    }
    // An empty roster is allowed. The count also bounds the seats checked below: with 3 pilots,
    // seats may name 0 to 2, a 3 refuses the whole save, and a negative number stands for an empty
    // seat.
    const int32_t m = f.Count(1);
    if (!f.ok()) return false;
    std::vector<std::shared_ptr<Pilot>> crew;
    crew.reserve(static_cast<size_t>(m));
    for (int32_t i = 0; i < m; ++i) {
        auto p = std::make_shared<Pilot>();
        if (!p->LoadFromString(f.Text()) || !f.ok()) return false;
        crew.push_back(std::move(p));
    }
    // A seat names a pilot of this roster or nobody.
    for (const auto& p : ps)
        for (int32_t s : p->pilotsI)
            if (s >= m) return false;
    std::array<int32_t, 6> st{};
    for (int32_t& v : st) v = f.Int(0, kMaxBuildings);
    std::array<int32_t, 11> sk{};
    for (int32_t& v : sk) v = f.Int(0, kMaxSkill);
    std::array<int32_t, 4> money{};
    for (int32_t& v : money) v = f.Int(0, INT32_MAX);
    const int32_t repairs = f.Int(0, INT32_MAX);
    // An edited or damaged count is read into a plausible range, as the tutorial step is.
    const int32_t finished = std::min(f.Int(0, INT32_MAX), maxFinishedMissions);
    f.Text();  // reserved
    const int32_t step = f.Int();
    const std::string achievements(f.Text());
    const std::string campaigns(f.Text());
    // The campaign text is checked here because its loading further down comes after the members
    // are replaced, and its outcome is not looked at there.
    if (!f.ok() || !IsCampaignText(campaigns)) return false;
    // Last step that can refuse the text, so it stays ahead of the assignments.
    if (!Achievements::LoadFromString(achievements)) return false;
    planes = std::move(ps);
    pilots = std::move(crew);
    structures = st;
    skills = sk;
    cash = money;
    repairsDone = repairs;
    finishedMissions = finished;
    Tutorial::SetStep(step);
    Campaigns::LoadFromString(campaigns);
    // Otherwise each base visit would prepare a mission past the campaign's end.
    Campaigns::DropEntriesPastTheirEnd();
    return true;
}

// Parses into `out` without touching the player. Empty text counts as a valid set of defaults. On
// failure `out` holds defaults as well, never a half-read set, because the values gather in `d`
// and are moved over at the end.
bool Player::LoadCommon(std::string_view text, CommonSaveData& out) {
    out = CommonSaveData{};
    if (text.empty()) return true;
    careertext::Fields f(careertext::Split(text, ';'));
    if (f.Int() != saveVer) return false;
    CommonSaveData d;
    d.saveUID = f.UInt();
    d.cloudUserID = f.UInt();
    d.startAppVersion = std::string(f.Text());
    d.startDate = std::string(f.Text());
    d.writerVersion = std::string(f.Text());
    d.changesCounter = f.Int();
    // Steps over the four placeholders: two plain fields, a counted list with its entries, and one
    // more field.
    f.Skip(2);
    f.Skip(static_cast<size_t>(f.Count(1)));
    f.Skip(1);
    d.nextCustomCampaignUID = f.Int();
    for (auto* m : {&d.ratedDifficulty, &d.ratedRating}) {
        // The 2 matches the id and value that make up each entry. Testing `ok()` in the loop ends
        // it as soon as the fields run out, whatever the count claimed.
        const int32_t k = f.Count(2);
        for (int32_t i = 0; f.ok() && i < k; ++i) {
            const int64_t id = f.Int64();
            (*m)[id] = f.Int();
        }
    }
    f.Skip(static_cast<size_t>(f.Count(1)));
    const int32_t fav = f.Count(1);
    for (int32_t i = 0; f.ok() && i < fav; ++i) d.favorites.push_back(f.Int64());
    const int32_t prog = f.Count(2);
    for (int32_t i = 0; f.ok() && i < prog; ++i) {
        CustomCampaignProgress p;
        p.guid = f.Int64();
        p.mission = f.Int();
        d.progress.push_back(p);
    }
    const int32_t fin = f.Count(1);
    for (int32_t i = 0; f.ok() && i < fin; ++i) d.finished.push_back(f.Int64());
    if (!f.ok()) return false;
    out = std::move(d);
    return true;
}

// Replaces the whole set and leaves `commonDataInitialized` alone; setting that flag is up to the
// caller.
void Player::ApplyCommon(CommonSaveData d) {
    saveUID = d.saveUID;
    startGameCloudSaveUserID = d.cloudUserID;
    startGameAppVersion = std::move(d.startAppVersion);
    startGameDate = std::move(d.startDate);
    changesCounter = d.changesCounter;
    nextCustomCampaignUID = d.nextCustomCampaignUID;
    customCampaignRatedDifficulty = std::move(d.ratedDifficulty);
    customCampaignRatedRating = std::move(d.ratedRating);
    customCampaignFavorites = std::move(d.favorites);
    customCampaignProgress = std::move(d.progress);
    customCampaignFinished = std::move(d.finished);
}

// A missing key gives defaults quietly, an unreadable text gives them after it has been put aside.
// The flag is set last because `ResetCommonValues` clears it; set earlier, it would be lost and
// the next save would load again.
void Player::LoadCommon() {
    const std::string key = GetCommonSaveKey();
    CommonSaveData d;
    if (!SaveWrapper::HasKey(key)) {
        ResetCommonValues();
    } else if (const std::string text = SaveWrapper::GetString(key); LoadCommon(text, d)) {
        ApplyCommon(std::move(d));
    } else {
        KeepUnreadable(key, text, "damaged or of another version");
        ResetCommonValues();
    }
    commonDataInitialized = true;
}

// With the flag cleared, the next `Save`, `SaveCommon` or `Load` reads the stored set before using
// these defaults, unless the caller sets the flag itself, as `LoadCommon` does.
void Player::ResetCommonValues() {
    commonDataInitialized = false;
    ApplyCommon(CommonSaveData{});
}

// Reads a preview from the first two fields and changes nothing in the player. A summary starting
// "3|2|14|50" gives 3 planes, 2 pilots, 14 missions and 50 gold. Text of another version leaves
// all four at 0, as does a missing or unreadable figure for its own value.
void Player::GetSaveInfo(std::string_view text, int32_t& missions, int32_t& planesCount, int32_t& pilotsCount,
                         int32_t& gold) {
    missions = planesCount = pilotsCount = gold = 0;
    const auto fields = careertext::Split(text, ';');
    if (fields.size() < 2 || fields[0] != std::to_string(saveVer)) return;
    const auto sum = careertext::Split(fields[1], '|');
    auto at = [&sum](size_t i) {
        int32_t v = 0;
        return i < sum.size() && careertext::ParseInt(sum[i], v) ? v : 0;
    };
    planesCount = at(0);
    pilotsCount = at(1);
    missions = at(2);
    gold = at(3);
}

// Counts stored keys only; a save that would fail to load is counted too.
int Player::GetNationSavesCount(bool advanced) {
    int n = 0;
    for (int i = 0; i < 5; ++i)
        if (SaveWrapper::HasKey(GetSaveKey(static_cast<eNation>(i), advanced))) ++n;
    return n;
}

// Adds up the summaries of both modes for all five nations. Negative counts add nothing, and the
// 64-bit total keeps the sum from overflowing: two saves of 2000000000 make 4000000000, returned
// as 2147483647.
int32_t Player::GetFinishedMessionsInAllNations() {
    int64_t total = 0;
    for (bool advanced : {true, false})
        for (int i = 0; i < 5; ++i) {
            const std::string key = GetSaveKey(static_cast<eNation>(i), advanced);
            if (!SaveWrapper::HasKey(key)) continue;
            int32_t missions = 0, p = 0, c = 0, g = 0;
            GetSaveInfo(SaveWrapper::GetString(key), missions, p, c, g);
            total += std::max(missions, 0);
        }
    return static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
}
