/*
 * Reads and writes player data by key, either directly in the secure store or through one JSON
 * object held in memory. In the second mode the first access loads the object, setters change it
 * and mark it, and Save writes it back whole. The component supplies the timing: Update saves
 * after a delay, while disabling and scene loads save at once. All of this state is static, so the
 * getters and setters work without an instance.
 */
#include "core/stores/SaveWrapper.h"

#include <nlohmann/json.hpp>

#include "core/platform/Platform.h"
#include "engine/base/Log.h"
#include "engine/base/TestReset.h"
#include "engine/base/Time.h"
#include "engine/io/JsonNumber.h"
#include "engine/io/KeyValueStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/DateTime.h"
#include "engine/text/Number.h"
#include "online/CloudSave_Utils.h"

// Empty until LoadJson fills it. It is defined here because the header has only a forward
// declaration of the JSON type.
std::optional<nlohmann::json> SaveWrapper::jsonSave;

ZEL_REGISTER(SaveWrapper) {}

namespace {
eng::KeyValueStore& Store() { return eng::SecureStore::Instance(); }

// An unreadable save is moved to a key of its own, so no later write can replace the only copy.
void KeepAside(const std::string& text) {
    const std::string base = SaveWrapper::wrapperSaveName + "_unreadable_" + eng::DateTime::Now().ToString("yyyyMMddHHmmss");
    std::string key = base;
    // Two unreadable saves within the same second would share a name, so the later one gets "_1",
    // then "_2", and so on.
    for (int n = 1; Store().HasKey(key); ++n) key = base + "_" + std::to_string(n);
    Store().SetString(key, text);
    // Flushed at once rather than with the next Save, since the caller goes on with an empty
    // object that will later replace the original text.
    Store().Flush();
    eng::Log::Error("SaveWrapper: \"" + SaveWrapper::wrapperSaveName + "\" could not be read; kept as \"" + key +
                    "\" and started empty");
}

// Saves hold flat values; nesting beyond this is damage or a trap (writing a deep one back overflows
// the stack), so such a text is kept aside like any other unreadable save.
constexpr int kMaxNesting = 100;

// Scans the raw text without recursion, so the depth is known before the parser builds anything.
// With limit 2, "[[[" reaches depth 3 and returns true, while "[[],[]]" peaks at 2 and passes.
// Brackets inside strings do not count.
bool NestedDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so \" does not end the string.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}
}  // namespace

bool SaveWrapper::IsUseWrapper() { return Platform::steam(); }

// Loads on first use and afterwards returns the same object, so changes made through the reference
// are what Save writes. A missing or empty save starts as an empty object without an error.
nlohmann::json& SaveWrapper::LoadJson() {
    if (jsonSave) return *jsonSave;
    const std::string text = Store().GetString(wrapperSaveName);
    if (!text.empty()) {
        // Text nested too deeply becomes a null value, which fails the object test below just as a
        // parse error does. The false argument makes the parser return a discarded value instead
        // of throwing.
        nlohmann::json parsed =
            NestedDeeperThan(text, kMaxNesting) ? nlohmann::json() : nlohmann::json::parse(text, nullptr, false);
        if (!parsed.is_discarded() && parsed.is_object()) {
            jsonSave = std::move(parsed);
            return *jsonSave;
        }
        KeepAside(text);
    }
    jsonSave = nlohmann::json::object();
    return *jsonSave;
}

bool SaveWrapper::HasKey(const std::string& key) {
    if (!IsUseWrapper()) return Store().HasKey(key);
    // True for a value of whatever type, so a key can exist while GetInt still answers the
    // default.
    return LoadJson().contains(key);
}

int SaveWrapper::GetInt(const std::string& key, int defaultValue) {
    if (!IsUseWrapper()) return Store().GetInt(key, defaultValue);
    const auto& j = LoadJson();
    auto it = j.find(key);
    // A missing key or a value that is not a number gives the default silently; a number that does
    // not convert to int is logged below.
    if (it == j.end() || !it->is_number()) return defaultValue;
    if (auto v = eng::JsonNumber::As<int>(*it)) return *v;
    eng::Log::Error("SaveWrapper: \"" + key + "\": " + eng::JsonNumber::Describe(*it) + "; the default stands");
    return defaultValue;
}

float SaveWrapper::GetFloat(const std::string& key, float defaultValue) {
    if (!IsUseWrapper()) return Store().GetFloat(key, defaultValue);
    const auto& j = LoadJson();
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return defaultValue;
    if (auto v = eng::JsonNumber::As<float>(*it)) return *v;
    eng::Log::Error("SaveWrapper: \"" + key + "\": " + eng::JsonNumber::Describe(*it) + "; the default stands");
    return defaultValue;
}

std::string SaveWrapper::GetString(const std::string& key, const std::string& defaultValue) {
    if (!IsUseWrapper()) return Store().GetString(key, defaultValue);
    const auto& j = LoadJson();
    auto it = j.find(key);
    if (it == j.end()) return defaultValue;
    if (!it->is_string()) {
        eng::Log::Error("SaveWrapper: \"" + key + "\" is not a text");
        return defaultValue;
    }
    // Texts are held as Base64 and must be decoded here: "Hi" is stored as "SGk=".
    auto decoded = CloudSave_Utils::DecodeBase64(it->get<std::string>());
    if (!decoded) {
        eng::Log::Error("SaveWrapper: \"" + key + "\" is not valid Base64");
        return defaultValue;
    }
    return *decoded;
}

void SaveWrapper::SetInt(const std::string& key, int value) {
    if (!IsUseWrapper()) return Store().SetInt(key, value);
    LoadJson()[key] = value;
    MarkChanged();
}

void SaveWrapper::SetFloat(const std::string& key, float value) {
    if (!IsUseWrapper()) return Store().SetFloat(key, value);
    // Through the shortest text, so the JSON shows 0.8 rather than the double nearest 0.8f.
    double d = 0;
    // Widening 0.8f directly would give about 0.800000011920929 in the file.
    eng::Number::TryParse(eng::Number::ToString(value), d);
    LoadJson()[key] = d;
    MarkChanged();
}

void SaveWrapper::SetString(const std::string& key, const std::string& value) {
    if (!IsUseWrapper()) return Store().SetString(key, value);
    LoadJson()[key] = CloudSave_Utils::EncodeBase64(value);
    MarkChanged();
}

void SaveWrapper::DeleteKey(const std::string& key) {
    if (!IsUseWrapper()) return Store().DeleteKey(key);
    LoadJson().erase(key);
    // Marked even if the key was absent, so such a call still leads to a write.
    MarkChanged();
}

std::vector<std::string> SaveWrapper::Keys() {
    if (!IsUseWrapper()) return Store().Keys();
    std::vector<std::string> keys;
    for (const auto& item : LoadJson().items()) keys.push_back(item.key());
    return keys;
}

void SaveWrapper::Save() {
    if (!IsUseWrapper()) {
        Store().Flush();
        return;
    }
    // Without a change or a loaded object there is nothing to write, which makes extra calls
    // cheap.
    if (!saveChanged || !jsonSave) return;
    // Writes compact JSON. The replace handler substitutes invalid UTF-8, for instance in a key,
    // where the default handler would throw and the save would not be written.
    Store().SetString(wrapperSaveName, jsonSave->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    Store().Flush();
    // Both are cleared only after the flush; the next change then starts a new delay.
    saveChanged = false;
    saveChangedTime = 0;
}

void SaveWrapper::ResetForTests() {
    jsonSave.reset();
    saveChanged = false;
    saveChangedTime = 0;
}

[[maybe_unused]] static const bool kSaveWrapperTestReset = eng::TestReset::Register(30, [] { SaveWrapper::ResetForTests(); });

void SaveWrapper::Awake() {
    if (!IsUseWrapper()) return;
    // The callback captures this, so OnDestroy has to remove it before the object goes away.
    sceneLoadedId_ = eng::SceneManager::AddSceneLoaded([this](const std::string&) { OnSceneLoaded(); });
}

void SaveWrapper::Start() {
    // Keeps the object across scene loads, so the delayed saving in Update goes on in the next
    // scene.
    if (IsUseWrapper()) eng::GameObject::DontDestroyOnLoad(gameObject());
}

void SaveWrapper::Update() {
    if (!IsUseWrapper()) return;
    // Only the first frame that sees a change sets the time; later changes do not move it, so
    // steady writing cannot put the save off. A change noticed at 10.0 is saved in the first frame
    // after 13.0.
    if (saveChanged && saveChangedTime == 0) saveChangedTime = eng::Time::time();
    if (saveChanged && eng::Time::time() - saveChangedTime > 3.0f) Save();
    if (!saveChanged && saveChangedTime > 0) saveChangedTime = 0;
}

void SaveWrapper::OnDisable() {
    // Writes a waiting change now, as Update may not run again to finish the delay.
    if (IsUseWrapper() && saveChanged) Save();
}

void SaveWrapper::OnSceneLoaded() {
    if (IsUseWrapper() && saveChanged) Save();
}

void SaveWrapper::OnDestroy() {
    // Ids from 0 up are valid; -1 means nothing was registered, as when Awake returned early.
    if (sceneLoadedId_ >= 0) eng::SceneManager::RemoveSceneLoaded(sceneLoadedId_);
    sceneLoadedId_ = -1;
}
