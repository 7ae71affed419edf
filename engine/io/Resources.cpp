/*
 * Turns resource paths into files under one root folder and returns their contents as text, bytes,
 * JSON or typed objects. A path has to pass IsSafePath before a file is looked up, and the raw
 * readers share ReadFile. LoadTyped uses the loader registered for the type, so AddLoader must run
 * before the first load of that type; results are remembered by weak pointer, which leaves
 * ownership with the callers. Async work waits in a queue until ProcessAsync runs it in a later
 * frame. These functions share one State, which has no lock.
 */
#include "engine/io/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace fs = std::filesystem;

namespace eng {
namespace {

struct LoaderEntry {
    std::vector<std::string> extensions;
    Resources::Loader load;
};

// The cache key includes the type, so one path loaded as two types gives two separate objects.
struct State {
    std::string root;
    std::map<std::type_index, LoaderEntry> loaders;
    std::map<std::pair<std::type_index, std::string>, std::weak_ptr<Object>> cache;
    std::map<const Object*, std::string> paths;
    struct Pending { int64_t frame; std::function<void()> fn; };
    std::vector<Pending> pending;
};

State& S() {
    // Allocated once and never deleted, so the state stays usable while other static objects are
    // destroyed at exit.
    static State* s = new State();
    return *s;
}

// Binary mode keeps the bytes as they are on disk, which LoadBytes relies on. An empty file gives
// an empty string; nullopt means the file did not open.
std::optional<std::string> ReadFile(const std::string& full) {
    std::ifstream in(full, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

const std::string& Resources::Root() {
    State& s = S();
    // An empty root means "not chosen yet", so SetRoot("") brings back this lookup on the next
    // call. An empty environment variable counts as unset.
    if (s.root.empty()) {
        const char* env = std::getenv("ZELVANITH_RESOURCES");
        s.root = env && *env ? env : ZEL_RESOURCE_DIR;
    }
    return s.root;
}

void Resources::SetRoot(const std::string& root) {
    S().root = root;
    // Cache keys are relative paths, so entries from the old root would otherwise answer for files
    // under the new one.
    ClearCache();
}

bool Resources::IsSafePath(const std::string& path) {
    if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos ||
        path.find('\0') != std::string::npos || path.find(':') != std::string::npos)
        return false;
    fs::path p(path);
    // Whole components are compared: "a/../b" is refused, while "a..b" passes.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

std::optional<std::string> Resources::FullPath(const std::string& path, const std::vector<std::string>& extensions) {
    if (!IsSafePath(path)) {
        Log::Error("Resources: refused path \"" + path + "\" (it must stay inside resources/)");
        return std::nullopt;
    }
    const fs::path base = fs::path(Root()) / path;
    // With an error_code, a failing file check counts as "no such file" instead of throwing.
    std::error_code ec;
    for (const auto& ext : extensions) {
        fs::path f = base;
        // Appends and never replaces, so "Missile.v2" with ".json" becomes "Missile.v2.json". The
        // order of the extensions decides which file wins, and the exact name comes last.
        f += ext;
        if (fs::is_regular_file(f, ec)) return f.string();
    }
    if (fs::is_regular_file(base, ec)) return base.string();
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    auto full = FullPath(path, {".txt", ".json", ".csv", ".glsl"});
    if (!full) {
        // FullPath has already logged a refused path; this check avoids a second message for it.
        if (IsSafePath(path)) Log::Error("Resources: missing text resource \"" + path + "\"");
        return std::nullopt;
    }
    auto text = ReadFile(*full);
    if (!text) Log::Error("Resources: cannot read \"" + *full + "\"");
    return text;
}

std::optional<std::vector<uint8_t>> Resources::LoadBytes(const std::string& path,
                                                         const std::vector<std::string>& extensions) {
    auto full = FullPath(path, extensions);
    if (!full) {
        if (IsSafePath(path)) Log::Error("Resources: missing resource \"" + path + "\"");
        return std::nullopt;
    }
    auto text = ReadFile(*full);
    if (!text) return std::nullopt;
    return std::vector<uint8_t>(text->begin(), text->end());
}

std::optional<nlohmann::json> Resources::LoadJson(const std::string& path) {
    auto full = FullPath(path, {".json"});
    if (!full) {
        if (IsSafePath(path)) Log::Error("Resources: missing JSON resource \"" + path + "\"");
        return std::nullopt;
    }
    auto text = ReadFile(*full);
    if (!text) return std::nullopt;
    try {
        // The last two arguments make the parser throw on errors and accept comments in the file.
        return nlohmann::json::parse(*text, nullptr, true, true);
    } catch (const std::exception& e) {
        Log::Error("Resources: \"" + path + "\" is not valid JSON: " + e.what());
        return std::nullopt;
    }
}

bool Resources::Exists(const std::string& path, const std::vector<std::string>& extensions) {
    if (!IsSafePath(path)) return false;
    const fs::path base = fs::path(Root()) / path;
    std::error_code ec;
    for (const auto& ext : extensions) {
        fs::path f = base;
        f += ext;
        if (fs::is_regular_file(f, ec)) return true;
    }
    return false;
}

void Resources::AddLoader(std::type_index type, std::vector<std::string> extensions, Loader loader) {
    // Registering a type again replaces its earlier loader.
    S().loaders[type] = LoaderEntry{std::move(extensions), std::move(loader)};
}

bool Resources::HasLoader(std::type_index type) { return S().loaders.count(type) > 0; }

std::shared_ptr<Object> Resources::LoadTyped(std::type_index type, const std::string& path, bool logMissing) {
    State& s = S();
    auto key = std::make_pair(type, path);
    if (auto it = s.cache.find(key); it != s.cache.end()) {
        // An object that has expired or was marked removed is not handed out again; the code falls
        // through and loads a fresh one over the old entry.
        if (auto live = it->second.lock(); live && !live->IsRemoved()) return live;
    }
    auto lit = s.loaders.find(type);
    if (lit == s.loaders.end()) {
        Log::Error(std::string("Resources: no loader for the type of \"") + path + "\"");
        return nullptr;
    }
    auto full = FullPath(path, lit->second.extensions);
    if (!full) {
        if (logMissing && IsSafePath(path)) Log::Error("Resources: missing resource \"" + path + "\"");
        return nullptr;
    }
    std::shared_ptr<Object> obj;
    try {
        obj = lit->second.load(*full, path);
    } catch (const std::exception& e) {
        Log::Error("Resources: loading \"" + path + "\" failed: " + e.what());
        return nullptr;
    }
    if (!obj) {
        Log::Error("Resources: loading \"" + path + "\" failed");
        return nullptr;
    }
    // A name set by the loader is kept; otherwise "MISSILES/Missile_3" is named "Missile_3".
    if (obj->name().empty()) obj->SetName(fs::path(path).filename().string());
    s.cache[key] = obj;
    s.paths[obj.get()] = path;
    return obj;
}

std::string Resources::PathOf(const Object* resource) {
    auto it = S().paths.find(resource);
    return it == S().paths.end() ? std::string() : it->second;
}

// Objects still held by callers stay alive, but PathOf no longer knows them and the next load
// creates a second copy. Loaders and queued async work are kept.
void Resources::ClearCache() {
    S().cache.clear();
    S().paths.clear();
}

void Resources::QueueAsync(const std::string& path, std::function<void()> fn) {
    S().pending.push_back({Time::frameCount(), std::move(fn)});
}

void Resources::ProcessAsync() {
    auto& p = S().pending;
    if (p.empty()) return;
    std::vector<State::Pending> ready;
    for (auto it = p.begin(); it != p.end();) {
        // Strictly earlier frames only: work queued in frame 10 stays queued during frame 10 and
        // can run from frame 11.
        if (it->frame < Time::frameCount()) {
            ready.push_back(std::move(*it));
            it = p.erase(it);
        } else {
            ++it;
        }
    }
    // Run after the queue has been sorted out, because a callback may queue more work, and that
    // would invalidate the iterators of the loop above.
    for (auto& r : ready) r.fn();
}

}  // namespace eng
