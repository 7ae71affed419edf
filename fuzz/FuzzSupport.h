// Shared set-up for the fuzz targets: a private data folder, the built-in resources, a quiet log,
// and an engine for the readers that place objects.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/base/TestReset.h"
#include "engine/io/DataFolder.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "engine/base/Log.h"

namespace zelfuzz {

/// A data folder of the target's own under the temporary folder, removed at exit.
inline const std::string& DataRoot() {
    // Never destroyed, so the exit handler that removes the folder can still read it.
    static const std::string* root = [] {
        auto* r = new std::string((std::filesystem::temp_directory_path() / "zel-fuzz-XXXXXX").string());
        if (!mkdtemp(r->data())) std::abort();
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(*root, ec);
        });
        return r;
    }();
    return *root;
}

/// Once per process: quiet log, own data folder, the game's resources.
inline void Init(bool withEngine = false) {
    static bool done = false;
    if (done) return;
    done = true;
    eng::Log::SetEcho(std::getenv("ZEL_FUZZ_LOG") != nullptr);
    eng::DataFolder::SetRoot(DataRoot());
    eng::Resources::SetRoot(ZEL_RESOURCE_DIR);
    if (withEngine) {
        eng::EngineOptions o;
        o.headless = true;
        o.fixedFrameLength = 1.0f / 60.0f;
        eng::Engine::Init(o);
    }
}

/// Empties the data folder and forgets the shared stores, so each input starts from nothing.
inline void FreshDataFolder() {
    eng::PlainStore::ResetForTests();
    eng::SecureStore::ResetForTests();
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(DataRoot(), ec)) std::filesystem::remove_all(e.path(), ec);
}

/// Held for one input: its writes reach the stores before the next input, never in the exit handlers,
/// which run after the crypto library has shut down.
struct StoresClosedAtEnd {
    ~StoresClosedAtEnd() { FreshDataFolder(); }
};

inline std::string_view Text(const uint8_t* data, size_t size) {
    return std::string_view(reinterpret_cast<const char*>(data), size);
}

/// Splits an input at its first NUL: a small selector or key text, then the rest.
inline std::pair<std::string_view, std::string_view> SplitAtNul(std::string_view in) {
    size_t z = in.find('\0');
    if (z == std::string_view::npos) return {std::string_view(), in};
    return {in.substr(0, z), in.substr(z + 1)};
}

/// A fresh headless engine for one input, its frames fixed at 60 per second, shut down at the end.
class Frames {
public:
    Frames() {
        eng::TestReset::All();
        eng::EngineOptions o;
        o.headless = true;
        o.fixedFrameLength = 1.0f / 60.0f;
        eng::Engine::Init(o);
    }
    ~Frames() {
        eng::Engine::Shutdown();
        eng::TestReset::All();
    }
    Frames(const Frames&) = delete;
    Frames& operator=(const Frames&) = delete;
    static void Run(int n) {
        for (int i = 0; i < n; ++i) eng::Engine::RunFrame();
    }
};

/// The resource template at `path` holds `data` (the input) while this lives; the game's own after.
class TemplateSwap {
public:
    TemplateSwap(const std::string& path, nlohmann::json data) : t_(eng::Template::Load(path)) {
        if (!t_) return;
        saved_ = t_->data();
        t_->SetData(std::move(data));
    }
    ~TemplateSwap() {
        if (t_) t_->SetData(std::move(saved_));
    }
    TemplateSwap(const TemplateSwap&) = delete;
    TemplateSwap& operator=(const TemplateSwap&) = delete;
    explicit operator bool() const { return t_ != nullptr; }

private:
    std::shared_ptr<eng::Template> t_;
    nlohmann::json saved_;
};

/// The input's JSON after `skip` selector bytes; a discarded value when it is not an object.
inline nlohmann::json JsonAfter(const uint8_t* data, size_t size, size_t skip) {
    if (size < skip) return nlohmann::json(nlohmann::json::value_t::discarded);
    auto j = nlohmann::json::parse(Text(data + skip, size - skip), nullptr, false, true);
    return j.is_object() ? j : nlohmann::json(nlohmann::json::value_t::discarded);
}

}  // namespace zelfuzz
