// Built-in resources by path under resources/: text, bytes, JSON and typed resources with loaders.
#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/Object.h"

namespace eng {

/// An asynchronous resource load; done once `asset` is set (or the load failed).
template <class T>
class ResourceRequest {
public:
    bool isDone() const { return done; }
    float progress() const { return done ? 1.0f : 0.0f; }
    std::shared_ptr<T> asset;
    bool done = false;
};

class Resources {
public:
    /// The resources/ folder (default: the source tree's, or ZELVANITH_RESOURCES).
    static const std::string& Root();
    static void SetRoot(const std::string& root);

    /// The file a path names: "MISSILES/Missile_3" finds "MISSILES/Missile_3.<ext>" for the first
    /// fitting extension. Refuses ".." and absolute paths (logged). nullopt when none exists.
    static std::optional<std::string> FullPath(const std::string& path, const std::vector<std::string>& extensions);
    /// Whether a path is a safe resource path (relative, no "..", no backslash, no NUL).
    static bool IsSafePath(const std::string& path);

    /// Text of a resource (".txt", ".json", no extension or the exact name); missing logs an error.
    static std::optional<std::string> LoadText(const std::string& path);
    static std::optional<std::vector<uint8_t>> LoadBytes(const std::string& path,
                                                         const std::vector<std::string>& extensions);
    /// A JSON resource (".json"); missing or unparsable logs an error.
    static std::optional<nlohmann::json> LoadJson(const std::string& path);
    static bool Exists(const std::string& path, const std::vector<std::string>& extensions = {".json", ".txt"});

    using Loader = std::function<std::shared_ptr<Object>(const std::string& fullPath, const std::string& path)>;
    /// Makes type T loadable from files with these extensions.
    template <class T>
    static void RegisterLoader(std::vector<std::string> extensions,
                               std::function<std::shared_ptr<T>(const std::string& fullPath)> load) {
        AddLoader(typeid(T), std::move(extensions),
                  [load](const std::string& full, const std::string&) { return std::static_pointer_cast<Object>(load(full)); });
    }
    static void AddLoader(std::type_index type, std::vector<std::string> extensions, Loader loader);
    static bool HasLoader(std::type_index type);

    /// A typed resource, cached per path and type; none (and an error) when missing.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        return std::dynamic_pointer_cast<T>(LoadTyped(typeid(T), path, true));
    }
    /// Same, silent when missing.
    template <class T>
    static std::shared_ptr<T> TryLoad(const std::string& path) {
        return std::dynamic_pointer_cast<T>(LoadTyped(typeid(T), path, false));
    }
    /// Loads in a later frame; the request is done then.
    template <class T>
    static std::shared_ptr<ResourceRequest<T>> LoadAsync(const std::string& path) {
        auto req = std::make_shared<ResourceRequest<T>>();
        QueueAsync(path, [req, path] {
            req->asset = Load<T>(path);
            req->done = true;
        });
        return req;
    }
    static std::shared_ptr<Object> LoadTyped(std::type_index type, const std::string& path, bool logMissing);
    /// The path a cached resource was loaded from ("" for one made at run time).
    static std::string PathOf(const Object* resource);
    /// Forgets cached resources (tests; the unused-assets sweep).
    static void ClearCache();
    /// Runs asynchronous loads queued before this frame (the frame loop calls it).
    static void ProcessAsync();

private:
    static void QueueAsync(const std::string& path, std::function<void()> fn);
};

}  // namespace eng
