/*
 * Converts a campaign to and from its text and moves that text through SaveWrapper. The fields are
 * uid, nation, name, published switch, difficulty and mission count, then one field per mission,
 * which CustomMissionData reads and writes itself. Load fetches the text and hands it to
 * LoadFromString, which rejects broken fields but repairs some mission values and then sets
 * changed. GetSaveCloudProperties picks fields from the same text by position, so the order must
 * stay equal in all three places.
 */
#include "editor/CustomCampaignData.h"

#include <algorithm>

#include "core/stores/SaveWrapper.h"
#include "engine/base/Log.h"
#include "engine/text/Number.h"
#include "online/CloudSave_Utils.h"

namespace {

// Returns at least one part: an empty text gives one empty part, and "a||b" gives three.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t p = s.find(sep, start);
        parts.push_back(s.substr(start, p == std::string::npos ? std::string::npos : p - start));
        if (p == std::string::npos) return parts;
        start = p + 1;
    }
}

bool ParseInt(const std::string& s, int& out) { return eng::Number::TryParse(s, out); }

int IntOrZero(const std::string& s) {
    int v = 0;
    return ParseInt(s, v) ? v : 0;
}

}  // namespace

std::vector<eNation> CustomCampaignData::GetPossibleEnemies(eNation n) {
    // The order counts: LoadFromString puts the first entry in place of an enemy that is not
    // listed, so a us campaign falls back to jap.
    switch (n) {
        case eNation::us: return {eNation::jap, eNation::ger};
        case eNation::en: return {eNation::ger, eNation::jap};
        case eNation::rus: return {eNation::ger};
        case eNation::ger: return {eNation::rus, eNation::en, eNation::us};
        case eNation::jap: return {eNation::us, eNation::en};
        default: return {};
    }
}

std::string CustomCampaignData::StoreToString() const {
    std::string s = std::to_string(campaignUID) + "|" + std::to_string(static_cast<int>(nation)) + "|" +
                    campaignName.StoreToString() + "|" + (active ? "1" : "0") + "|" +
                    std::to_string(static_cast<int>(difficulty)) + "|" + std::to_string(missions.size());
    // A mission separates its own fields with ";", which lets its whole text sit in one "|" field.
    for (const auto& m : missions) s += "|" + m->StoreToString();
    return s;
}

bool CustomCampaignData::LoadFromString(const std::string& text) {
    const std::vector<std::string> f = Split(text, '|');
    auto fail = [](const std::string& why) {
        eng::Log::Error("CustomCampaignData: campaign text unreadable: " + CustomMissionTranslatedText::CleanText(why));
        return false;
    };
    if (f.size() < 6) return fail("only " + std::to_string(f.size()) + " fields");
    // All fields go into this separate object, and the move at the end is the only write to the
    // current one. A successful read therefore also resets guid to 0, so set guid after loading.
    CustomCampaignData c;
    int v = 0;
    if (!ParseInt(f[0], v)) return fail("uid \"" + f[0] + "\"");
    c.campaignUID = v;
    if (!ParseInt(f[1], v) || v < 0 || v >= static_cast<int>(eNation::num)) return fail("nation \"" + f[1] + "\"");
    c.nation = static_cast<eNation>(v);
    c.campaignName.LoadFromString(f[2]);
    if (!ParseInt(f[3], v)) return fail("published switch \"" + f[3] + "\"");
    // Any positive number counts as published; 0 and negatives do not.
    c.active = v > 0;
    if (!ParseInt(f[4], v) || v < 0 || v > static_cast<int>(eDifficulty::Hard)) return fail("difficulty \"" + f[4] + "\"");
    c.difficulty = static_cast<eDifficulty>(v);
    int n = 0;
    // The lower bound matters for the size_t casts below, where a negative count would become
    // huge.
    if (!ParseInt(f[5], n) || n < 0 || n > maxMissionsInCampaign) return fail("mission count \"" + f[5] + "\"");
    // With n = 3, 8 fields fail, 9 fit exactly, and 10 load with one reported as ignored.
    if (f.size() < 6 + static_cast<size_t>(n)) return fail(std::to_string(n) + " missions named, " + std::to_string(f.size() - 6) + " present");
    if (f.size() > 6 + static_cast<size_t>(n))
        eng::Log::Error("CustomCampaignData: " + std::to_string(f.size() - 6 - n) + " fields after the missions ignored");
    // Taken from c, whose nation was just read, not from the nation this object still holds.
    const std::vector<eNation> enemies = c.GetPossibleEnemies();
    for (int k = 0; k < n; ++k) {
        auto m = std::make_shared<CustomMissionData>();
        std::string error;
        bool clamped = false;
        if (!m->LoadFromString(f[6 + k], error, clamped)) return fail("mission " + std::to_string(k) + ": " + error);
        if (clamped) c.changed = true;
        // This also catches enemy numbers that name no nation, since the mission reader casts them
        // without a range check.
        if (std::find(enemies.begin(), enemies.end(), m->enemyNation) == enemies.end()) {
            m->enemyNation = enemies.front();
            c.changed = true;
        }
        c.missions.push_back(std::move(m));
    }
    *this = std::move(c);
    return true;
}

void CustomCampaignData::Save() const {
    SaveWrapper::SetString(SaveKey(campaignUID), StoreToString());
    SaveWrapper::Save();
}

bool CustomCampaignData::Load(int32_t uid) {
    const std::string key = SaveKey(uid);
    const std::string text = SaveWrapper::GetString(key);
    // Nothing stored is not an error: the object stays untouched, its campaignUID included.
    if (text.empty()) return true;
    if (!LoadFromString(text)) {
        eng::Log::Error("CustomCampaignData: \"" + key + "\" kept as stored and left out");
        return false;
    }
    // Save builds its key from campaignUID, so keeping the text's uid would write the campaign
    // under another key. The stored text still holds the old uid, hence changed.
    if (campaignUID != uid) {
        eng::Log::Error("CustomCampaignData: \"" + key + "\" names uid " + std::to_string(campaignUID) + ", the key's uid is kept");
        campaignUID = uid;
        changed = true;
    }
    return true;
}

int CustomCampaignData::GetMissionIndex(const CustomMissionData* mission) const {
    // Compares addresses, so an equal copy of a mission gives -1.
    for (size_t i = 0; i < missions.size(); ++i)
        if (missions[i].get() == mission) return static_cast<int>(i);
    return -1;
}

std::vector<std::pair<std::string, std::string>> CustomCampaignData::GetSaveCloudProperties(const std::string& text) {
    const std::vector<std::string> f = Split(text, '|');
    // The same minimum as in LoadFromString, but no ranges are checked here: an unreadable number
    // is sent as 0.
    if (f.size() < 6) return {};
    return {{"active", IntOrZero(f[3]) > 0 ? "1" : "0"},
            {"title", CloudSave_Utils::EncodeBase64(f[2])},
            {"author_difficulty", std::to_string(IntOrZero(f[4]))},
            {"missions", std::to_string(IntOrZero(f[5]))},
            {"nation", std::to_string(IntOrZero(f[1]))}};
}

int32_t CustomCampaignData::UIDOfSaveKey(const std::string& key) {
    if (key.compare(0, saveKeyPrefix.size(), saveKeyPrefix) != 0) return -1;
    const std::string digits = key.substr(saveKeyPrefix.size());
    // At most 10 digits keep the int64_t sum from overflowing before the final limit test:
    // 2147483647 is accepted, 2147483648 gives -1. Refusing a leading 0 also refuses uid 0.
    if (digits.empty() || digits.size() > 10 || digits[0] == '0') return -1;
    int64_t v = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return -1;
        v = v * 10 + (c - '0');
    }
    return v > INT32_MAX ? -1 : static_cast<int32_t>(v);
}
