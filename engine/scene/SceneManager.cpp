/*
 * Holds the active scene's name and at most one pending load, all in the one state object behind
 * S(). A load request is only recorded; ProcessPendingLoad later reads the JSON, unloads the old
 * objects, builds the new ones through TemplateLoader and then calls the subscribers.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/io/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Template.h"

namespace fs = std::filesystem;

namespace eng {
namespace {

struct SceneState {
    std::string active;
    std::shared_ptr<AsyncOperation> pending;
    std::map<int, std::function<void(const std::string&)>> loaded;
    int nextId = 1;
};

SceneState& S() {
    // Never deleted, so it stays usable while other statics are destroyed at exit.
    static SceneState* s = new SceneState();
    return *s;
}

}  // namespace

bool SceneManager::SceneExists(const std::string& name) {
    return Resources::IsSafePath(name) && Resources::Exists("scenes/" + name, {".json"});
}

std::vector<std::string> SceneManager::SceneNames() {
    std::vector<std::string> out;
    std::error_code ec;
    // With the error code passed in, a missing folder gives an empty list instead of an exception.
    for (const auto& e : fs::directory_iterator(fs::path(Resources::Root()) / "scenes", ec))
        if (e.path().extension() == ".json") out.push_back(e.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

void SceneManager::LoadScene(const std::string& name) { LoadSceneAsync(name); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = name;
    if (!SceneExists(name)) {
        Log::Error("SceneManager: no scene named \"" + name + "\"");
        // Done at once, so code waiting on it does not hang; an earlier pending load stays in
        // place.
        op->done = true;
        return op;
    }
    S().pending = op;  // a later request in the same frame wins
    return op;
}

const std::string& SceneManager::activeSceneName() { return S().active; }

bool SceneManager::HasPendingLoad() { return S().pending != nullptr; }

int SceneManager::AddSceneLoaded(std::function<void(const std::string&)> fn) {
    int id = S().nextId++;
    S().loaded[id] = std::move(fn);
    return id;
}

void SceneManager::RemoveSceneLoaded(int id) { S().loaded.erase(id); }

void SceneManager::ProcessPendingLoad() {
    SceneState& s = S();
    if (!s.pending || !s.pending->allowSceneActivation) return;
    auto op = s.pending;
    // Cleared before the work starts, so a load requested by a removal step or a callback is kept
    // for the next call.
    s.pending.reset();
    // Read before the unload: without data the old scene and its name stay.
    auto data = Resources::LoadJson("scenes/" + op->sceneName);
    if (!data) {
        op->done = true;
        return;
    }
    // The old scene goes first, with its removal steps, before anything of the new one exists.
    Engine::RunPhase(FramePhase::SceneUnload);
    SceneRuntime::Instance().UnloadScene();
    s.active = op->sceneName;
    const auto objects = data->find("objects");
    if (objects != data->end() && objects->is_array()) {
        for (const auto& node : *objects) TemplateLoader::Build(node, nullptr, "scenes/" + op->sceneName);
    }
    op->done = true;
    Log::Info("Scene loaded: " + op->sceneName);
    // A copy, because callbacks may add or remove subscribers while it is walked.
    auto callbacks = s.loaded;
    for (auto& [id, fn] : callbacks) fn(op->sceneName);
    Engine::RunPhase(FramePhase::SceneLoaded);
}

}  // namespace eng
