/*
 * Reads the cloud settings on the first Get and keeps them for later calls. Load prefers the file
 * in the data folder to the resource, and Parse checks whichever text is used. Reload drops the
 * kept settings so that the next Get reads again, unless a test has fixed them.
 */
#include "online/CloudSave_Config.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Resources.h"

namespace {
// Empty means not read yet. Settings without an address count as read, so a failed load is not
// repeated until Reload.
std::optional<CloudSave_Config::Settings> g_settings;
bool g_fixed = false;

bool StartsWithNoCase(const std::string& s, const char* prefix) {
    for (size_t i = 0; prefix[i]; ++i)
        if (i >= s.size() || std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// A missing key and a value that is not a string both give empty text, so a numeric url counts as
// no server.
std::string TextOf(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

CloudSave_Config::Settings Load() {
    const char* local = "settings/CloudServer.json";
    if (eng::DataFolder::Exists(local)) {
        if (auto text = eng::DataFolder::ReadText(local)) {
            if (auto s = CloudSave_Config::Parse(*text, local)) return *s;
        }
        // A local file that exists but fails does not fall back to the resource; the result is no
        // server.
        eng::Log::Error("CloudSave_Config - no cloud server is set up: settings/CloudServer.json cannot be used");
        return {};
    }
    if (auto j = eng::Resources::LoadJson("Settings/CloudServer")) {
        if (auto s = CloudSave_Config::Parse(j->dump(), "Settings/CloudServer")) return *s;
    }
    return {};
}
}  // namespace

std::optional<CloudSave_Config::Settings> CloudSave_Config::Parse(const std::string& text, const std::string& where) {
    // With exceptions switched off, bad JSON comes back as a discarded value.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        eng::Log::Error("CloudSave_Config - " + where + " is not a JSON object");
        return std::nullopt;
    }
    Settings s;
    s.URLtoServer = TextOf(j, "url");
    s.gameHashCode = TextOf(j, "gameHashCode");
    s.md5salt = TextOf(j, "md5salt");
    // No address is a valid setting, so caFile is not checked then.
    if (s.URLtoServer.empty()) return s;
    if (!StartsWithNoCase(s.URLtoServer, "https://") && !StartsWithNoCase(s.URLtoServer, "http://")) {
        eng::Log::Error("CloudSave_Config - " + where + ": the url is not an http or https address");
        return std::nullopt;
    }
    for (char c : s.URLtoServer)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) {
            eng::Log::Error("CloudSave_Config - " + where + ": the url holds a blank or a control character");
            return std::nullopt;
        }
    const std::string ca = TextOf(j, "caFile");
    if (!ca.empty()) {
        // A bad name rejects the whole text; otherwise an empty caFile would silently mean the
        // system's authorities.
        auto full = eng::DataFolder::IsValidName(ca) ? eng::DataFolder::FullPath(ca) : std::nullopt;
        if (!full) {
            eng::Log::Error("CloudSave_Config - " + where + ": caFile is not a file name inside the data folder");
            return std::nullopt;
        }
        s.caFile = *full;
    }
    return s;
}

const CloudSave_Config::Settings& CloudSave_Config::Get() {
    if (!g_settings) g_settings = Load();
    return *g_settings;
}

// References obtained from Get end here, so none may be kept across a reload.
void CloudSave_Config::Reload() {
    if (!g_fixed) g_settings.reset();
}

void CloudSave_Config::SetForTests(std::optional<Settings> settings) {
    g_fixed = settings.has_value();
    g_settings = std::move(settings);
}
