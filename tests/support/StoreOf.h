// The sealed store of a program's data folder, opened by the test process between runs and closed
// (flushed) again when it goes.
#pragma once
#include <string>

#include "engine/io/DataFolder.h"
#include "engine/io/KeyValueStore.h"

namespace zeltest {

class StoreOf {
public:
    explicit StoreOf(const std::string& dir) {
        eng::DataFolder::SetRoot(dir);
        eng::SecureStore::ResetForTests();
    }
    ~StoreOf() {
        eng::SecureStore::Instance().Flush();
        eng::SecureStore::ResetForTests();
        eng::DataFolder::SetRoot("");
    }
    StoreOf(const StoreOf&) = delete;
    StoreOf& operator=(const StoreOf&) = delete;
    eng::KeyValueStore& operator*() { return eng::SecureStore::Instance(); }
    eng::KeyValueStore* operator->() { return &eng::SecureStore::Instance(); }
};

}  // namespace zeltest
