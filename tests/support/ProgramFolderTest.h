// A test that runs the program on a data folder of its own, made before each test and removed after
// it, with the headless engine in this process to read and write that folder's stores between runs.
#pragma once
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <utility>

#include "HeadlessEngine.h"
#include "engine/scene/Engine.h"

namespace zeltest {

/// The quoted path of a script of the e2e runs in the source tree.
inline std::string E2eScript(const std::string& name) {
    return "\"" + std::string(ZEL_SOURCE_DIR) + "/tests/e2e/" + name + "\"";
}

class ProgramFolderTest : public ::testing::Test {
protected:
    /// `kind` names the folder ("/tmp/zel-e2e-<kind>-…"), so a folder left by a crash tells its test.
    explicit ProgramFolderTest(std::string kind) : kind_(std::move(kind)) {}
    void SetUp() override {
        std::string d = "/tmp/zel-e2e-" + kind_ + "-XXXXXX";
        ASSERT_NE(mkdtemp(d.data()), nullptr);
        dir = d;
        StartHeadlessEngine();
    }
    void TearDown() override {
        eng::Engine::Shutdown();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string dir;

private:
    std::string kind_;
};

}  // namespace zeltest
