// A fixture for the core services' tests: a fresh data folder, a resource folder of its own that a
// test fills with built-in files, a fresh engine, the Linux desktop profile and English as the
// system language; every static of the services is reset before and after.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "core/config/GameConfig.h"
#include "core/config/MUI_data.h"
#include "core/localization/Trl.h"
#include "core/platform/Platform.h"
#include "core/stores/SaveWrapper.h"
#include "core/web/TextureWWWDownloader.h"
#include "engine/base/TestReset.h"
#include "engine/base/Time.h"
#include "engine/io/Resources.h"
#include "engine/net/Http.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "support/TempDataFolder.h"

namespace zeltest {

inline void ResetCoreServices() {
    eng::TestReset::All();
    TextureWWWDownloader::instance = eng::Handle<TextureWWWDownloader>();
}

class CoreServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        resources_ = data_.path() + "-res";
        std::filesystem::create_directories(resources_ + "/Localization");
        eng::EngineOptions o;
        o.headless = true;
        o.fixedFrameLength = 1.0f / 60.0f;
        eng::Engine::Init(o);
        eng::Resources::ClearCache();
        eng::Resources::SetRoot(resources_);
        ResetCoreServices();
        Trl::SetSystemLanguageForTests(eng::SystemLanguage::English);
        GameConfig::SetWebFolderHost("");
    }
    void TearDown() override {
        eng::Engine::Shutdown();
        eng::Time::SetTimeScale(1);
        ResetCoreServices();
        eng::Resources::ClearCache();
        eng::Resources::SetRoot(ZEL_RESOURCE_DIR);
        std::error_code ec;
        std::filesystem::remove_all(resources_, ec);
    }

    /// Writes a built-in resource file ("Localization/GameConfig.txt").
    void WriteResource(const std::string& name, const std::string& text) {
        const std::filesystem::path p = std::filesystem::path(resources_) / name;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    /// Places one object with one component whose fields come from `fields` (read before its creation).
    static eng::GameObject* Place(const std::string& type, nlohmann::json fields = nlohmann::json::object(),
                                  const std::string& name = "obj") {
        fields["type"] = type;
        nlohmann::json node = {{"name", name}, {"components", nlohmann::json::array({fields})}};
        return eng::TemplateLoader::Build(node, nullptr, "test");
    }
    static void RunFrames(int n) {
        for (int i = 0; i < n; ++i) eng::Engine::RunFrame();
    }
    /// Runs frames until the condition holds (web answers arrive on another thread); false after ~10 s.
    template <class F>
    static bool RunUntil(F cond, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (cond()) return true;
            eng::Engine::RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return cond();
    }

    TempDataFolder data_;
    std::string resources_;
};

}  // namespace zeltest
