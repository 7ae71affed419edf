// The one-object player save ("saveGame", the Steam build's JSON), read, changed and written back.
#include "FuzzSupport.h"
#include "core/platform/Platform.h"
#include "core/stores/SaveWrapper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        zelfuzz::Init();
        PlatformProfile p = PlatformProfile::LinuxDesktop();
        p.steam = true;
        Platform::SelectProfile(p);
        return true;
    }();
    (void)ready;
    SaveWrapper::ResetForTests();
    auto& store = eng::SecureStore::Instance();
    store.DeleteAll();
    store.SetString(SaveWrapper::wrapperSaveName, std::string(zelfuzz::Text(data, size)));
    for (const char* key : {"a", "Money", "Level", "name", ""}) {
        (void)SaveWrapper::HasKey(key);
        (void)SaveWrapper::GetInt(key, 7);
        (void)SaveWrapper::GetFloat(key, 0.5f);
        (void)SaveWrapper::GetString(key, "x");
    }
    SaveWrapper::SetInt("fuzzMark", 1);
    SaveWrapper::Save();
    SaveWrapper::ResetForTests();
    if (SaveWrapper::GetInt("fuzzMark") != 1) __builtin_trap();  // a save that was read must write back whole
    SaveWrapper::ResetForTests();
    return 0;
}
