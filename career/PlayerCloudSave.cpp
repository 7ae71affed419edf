// The career's side of the cloud save: the local saves as one gameplay save (a JSON object of the
// stored texts) beside the editor's campaigns, the import that takes a whole set or nothing, the
// comparison of two sets by identity and change counter, and the short preview of a set.
#include <nlohmann/json.hpp>

#include "career/Player.h"
#include "core/localization/Trl.h"
#include "core/stores/SaveWrapper.h"
#include "editor/MissionEditor.h"
#include "engine/base/Log.h"
#include "online/CloudSave_Game.h"
#include "online/CloudSave_UserSession.h"

namespace {
constexpr int kNations = 5;

std::string NationEntry(int n, bool advanced) { return "nation_" + std::to_string(n) + (advanced ? "" : "_basic"); }

std::string Trimmed(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \t\r\n") - a + 1);
}

// What the comparison reads of a common text: none for a version-7 text that does not parse.
std::optional<CommonSaveData> CommonOf(const std::string& gameplay) {
    auto j = nlohmann::json::parse(gameplay, nullptr, false);
    std::string common;
    if (j.is_object()) {
        auto it = j.find("common");
        if (it != j.end() && it->is_string()) common = it->get<std::string>();
    }
    CommonSaveData d;
    if (common.empty()) return d;
    if (Player::LoadCommon(common, d)) return d;
    if (common.rfind(std::to_string(Player::saveVer) + ";", 0) == 0) return std::nullopt;
    return CommonSaveData{};  // another version reads as identity 0, counter 0
}

// Every change of a career raises its counter, so equal counters over different careers mean that
// two devices went on from the same point: neither is the newer.
bool SameNations(const std::string& a, const std::string& b) {
    auto ja = nlohmann::json::parse(a, nullptr, false), jb = nlohmann::json::parse(b, nullptr, false);
    if (!ja.is_object() || !jb.is_object()) return false;
    ja.erase("common");
    jb.erase("common");
    return ja == jb;
}

// A nation text the import may store: of this version, with at least one plane.
bool UsableNationText(const std::string& text) {
    int32_t missions = 0, planes = 0, pilots = 0, gold = 0;
    Player::GetSaveInfo(text, missions, planes, pilots, gold);
    return planes > 0;
}
}  // namespace

CloudSave_Saves Player::ExportCloudSave() {
    CloudSave_Saves set;
    set.AddSave(CloudSave_Game::gameplaySaveName, ExportGameplayCloudSave());
    for (const auto& [name, save] : MissionEditor::ExportCloudSave()) set.AddSave(name, save.save, save.properties);
    return set;
}

std::string Player::ExportGameplayCloudSave() {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    if (HasCommonSave()) {
        if (GetSaveCloudUserId() == 0 && CloudSave_UserSession::logged_account_id != 0) {
            // The stored career takes the account it is sent to, so a later sync knows whose it is.
            if (!commonDataInitialized) LoadCommon();
            SaveCommon();
        }
        j["common"] = SaveWrapper::GetString(GetCommonSaveKey());
    } else {
        j["common"] = GetCommonSaveString(true);
    }
    for (bool advanced : {false, true})
        for (int n = 0; n < kNations; ++n) {
            const std::string key = GetSaveKey(static_cast<eNation>(n), advanced);
            if (SaveWrapper::HasKey(key)) j[NationEntry(n, advanced)] = SaveWrapper::GetString(key);
        }
    return j.dump();
}

bool Player::ImportCloudSave(const CloudSave_Saves& saves) {
    // Both halves are checked before either is written.
    const std::string gameplay = saves.GetSave(std::string_view(CloudSave_Game::gameplaySaveName));
    auto j = nlohmann::json::parse(gameplay, nullptr, false);
    if (!j.is_object()) {
        eng::Log::Error("Player ImportCloudSave - the gameplay save is not a JSON object; nothing was imported");
        return false;
    }
    if (!ImportGameplayCloudSave(gameplay)) return false;
    std::vector<std::pair<std::string, std::string>> campaigns;
    for (const auto& [name, save] : saves.saves)
        if (!CloudSave_Saves::SameName(name, CloudSave_Game::gameplaySaveName)) campaigns.emplace_back(name, save.save);
    MissionEditor::ImportCloudSave(campaigns);
    return true;
}

bool Player::ImportGameplayCloudSave(const std::string& text) {
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) {
        eng::Log::Error("Player ImportGameplayCloudSave - not a JSON object; nothing was imported");
        return false;
    }
    std::string common;
    if (auto it = j.find("common"); it != j.end()) {
        if (!it->is_string()) {
            eng::Log::Error("Player ImportGameplayCloudSave - the common entry is not a text; nothing was imported");
            return false;
        }
        common = it->get<std::string>();
        CommonSaveData d;
        if (!common.empty() && !LoadCommon(common, d)) {
            eng::Log::Error("Player ImportGameplayCloudSave - the common save cannot be read; nothing was imported");
            return false;
        }
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> nations;
    for (bool advanced : {false, true})
        for (int n = 0; n < kNations; ++n) {
            const std::string key = GetSaveKey(static_cast<eNation>(n), advanced);
            auto it = j.find(NationEntry(n, advanced));
            if (it == j.end()) {
                nations.emplace_back(key, std::nullopt);
                continue;
            }
            if (!it->is_string() || !UsableNationText(it->get<std::string>())) {
                eng::Log::Error("Player ImportGameplayCloudSave - " + NationEntry(n, advanced) +
                                " cannot be read; nothing was imported");
                return false;
            }
            nations.emplace_back(key, it->get<std::string>());
        }
    SaveWrapper::SetString(GetCommonSaveKey(), common);
    for (const auto& [key, value] : nations) {
        if (value) SaveWrapper::SetString(key, *value);
        else SaveWrapper::DeleteKey(key);
    }
    SaveWrapper::Save();
    // The imported common save is read afresh, whatever this process held of the old one.
    commonDataInitialized = false;
    if (initialized) {
        initialized = false;
        Init();
    }
    return true;
}

int Player::CompareSave(const CloudSave_Saves& set1, const CloudSave_Saves& set2) {
    const std::string t1 = Trimmed(set1.GetSave(std::string_view(CloudSave_Game::gameplaySaveName)));
    const std::string t2 = Trimmed(set2.GetSave(std::string_view(CloudSave_Game::gameplaySaveName)));
    if (t1 == t2) return 0;
    if (t1.empty()) return 2;
    if (t2.empty()) return 1;
    auto c1 = CommonOf(t1), c2 = CommonOf(t2);
    // A damaged common text says nothing about which career is newer: the player chooses.
    if (!c1 || !c2) return 3;
    if (c1->saveUID != c2->saveUID) {
        if (c1->saveUID == 0) return 2;
        if (c2->saveUID == 0) return 1;
        return 3;
    }
    if (c1->changesCounter == c2->changesCounter) return SameNations(t1, t2) ? 0 : 3;
    return c1->changesCounter > c2->changesCounter ? 1 : 2;
}

uint32_t Player::GetSaveCloudUserId() {
    if (!HasCommonSave()) return 0;
    return GetSaveCloudUserId(SaveWrapper::GetString(GetCommonSaveKey()));
}

uint32_t Player::GetSaveCloudUserId(std::string_view commonText) {
    CommonSaveData d;
    return LoadCommon(commonText, d) ? d.cloudUserID : 0;
}

std::string Player::GetSavePreviewLabels() {
    return Trl::Get("tCloudLabelMissions") + "\n" + Trl::Get("tCloudLabelPlanes") + "\n" + Trl::Get("tCloudLabelPilots") +
           "\n" + Trl::Get("tCloudLabelGold");
}

std::string Player::GetSavePreview(const CloudSave_Saves& saves) {
    auto j = nlohmann::json::parse(saves.GetSave(std::string_view(CloudSave_Game::gameplaySaveName)), nullptr, false);
    int64_t total[2][4] = {};
    if (j.is_object())
        for (int mode = 0; mode < 2; ++mode)
            for (int n = 0; n < kNations; ++n) {
                auto it = j.find(NationEntry(n, mode == 1));
                if (it == j.end() || !it->is_string()) continue;
                int32_t missions = 0, planes = 0, pilots = 0, gold = 0;
                GetSaveInfo(it->get<std::string>(), missions, planes, pilots, gold);
                total[mode][0] += missions;
                total[mode][1] += planes;
                total[mode][2] += pilots;
                total[mode][3] += gold;
            }
    auto empty = [&](int mode) { return !total[mode][0] && !total[mode][1] && !total[mode][2] && !total[mode][3]; };
    std::string out;
    for (int i = 0; i < 4; ++i) {
        if (i) out += "\n";
        if (empty(0)) out += std::to_string(total[1][i]);
        else if (empty(1)) out += std::to_string(total[0][i]);
        else out += std::to_string(total[0][i]) + " - " + std::to_string(total[1][i]);
    }
    return out;
}
