// Scenes by name: loading replaces the loaded scene's objects at the end of the frame.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

/// A pending scene load; done once the new scene's objects exist.
class AsyncOperation {
public:
    bool isDone() const { return done; }
    float progress() const { return done ? 1.0f : (allowSceneActivation ? 0.5f : 0.9f); }
    /// While false the load waits (progress stays at 0.9).
    bool allowSceneActivation = true;
    bool done = false;
    std::string sceneName;
};

class SceneManager {
public:
    /// Replaces the scene at the end of this frame. Unknown names log an error and keep the scene.
    static void LoadScene(const std::string& name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    /// The loaded scene's name ("" before any load).
    static const std::string& activeSceneName();
    static bool SceneExists(const std::string& name);
    /// Registered scene names (from resources/scenes).
    static std::vector<std::string> SceneNames();
    /// Called after a scene's objects were created, with the scene's name.
    static int AddSceneLoaded(std::function<void(const std::string&)> fn);
    static void RemoveSceneLoaded(int id);
    /// Runs a pending load now (the frame loop calls it at the end of the frame).
    static void ProcessPendingLoad();
    static bool HasPendingLoad();
};

}  // namespace eng
