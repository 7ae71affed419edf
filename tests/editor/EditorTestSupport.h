// A headless engine and an empty player-data store for the editor's tests.
#pragma once
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "core/stores/SaveWrapper.h"
#include "editor/MissionEditor.h"
#include "engine/io/Resources.h"
#include "missions/MissionGenerator.h"
#include "engine/scene/Engine.h"
#include "engine/io/KeyValueStore.h"

namespace zeltest {

class EditorStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::EngineOptions o;
        o.headless = true;
        o.fixedFrameLength = 1.0f / 60.0f;
        eng::Engine::Init(o);
        eng::SecureStore::Instance().DeleteAll();
        eng::SecureStore::Instance().Flush();
        SaveWrapper::ResetForTests();
    }
    void TearDown() override {
        eng::SecureStore::Instance().DeleteAll();
        eng::SecureStore::Instance().Flush();
        eng::Engine::Shutdown();
    }
};

/// A headless scene with the game's resources, an empty store and no mission prepared; the editor's
/// once-per-run notice counts as shown, so it takes no turn of the message box.
class EditorSceneTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        eng::Resources::SetRoot(ZEL_RESOURCE_DIR);
        eng::SecureStore::Instance().DeleteAll();
        SaveWrapper::ResetForTests();
        MissionEditor::shownNotLoggedToCloudMessage = true;
        MissionGenerator::ClearMissionData();
    }
    void TearDown() override {
        eng::SecureStore::Instance().DeleteAll();
        SceneTest::TearDown();
    }
};

}  // namespace zeltest
