// A headless engine and an empty player-data store for the editor's tests.
#pragma once
#include <gtest/gtest.h>

#include "core/stores/SaveWrapper.h"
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

}  // namespace zeltest
