// The player-data store: keys to integers, floats and texts. Straight to the sealed store, except on
// the Steam build, where every key lives in one JSON object stored under "saveGame" and written in
// batches (3 s of game time after a change, on disable, on each scene load, and on Save).
#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class SaveWrapper : public eng::Component {
    ZEL_COMPONENT(SaveWrapper, eng::Component)
public:
    static std::optional<nlohmann::json> jsonSave;
    static inline bool saveChanged = false;
    /// Game time when the current change was first noticed; 0: not yet.
    static inline float saveChangedTime = 0;
    static inline const std::string wrapperSaveName = "saveGame";

    static bool HasKey(const std::string& key);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    /// Every stored key, in no particular order.
    static std::vector<std::string> Keys();
    static void Save();
    /// The one-object path (the Steam build).
    static bool IsUseWrapper();
    /// Forgets the loaded object (tests).
    static void ResetForTests();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static nlohmann::json& LoadJson();
    static void MarkChanged() { saveChanged = true; }
    void OnSceneLoaded();
    int sceneLoadedId_ = -1;
};
