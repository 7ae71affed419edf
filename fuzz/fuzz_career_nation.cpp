// Any text as a stored nation career: it loads and then saves, reloads and saves to the same text,
// or it is kept aside whole and the stored text is not written over while loading.
#include "FuzzSupport.h"
#include "career/Player.h"
#include "core/stores/SaveWrapper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zelfuzz::Init(true);
    zelfuzz::FreshDataFolder();
    SaveWrapper::ResetForTests();
    const zelfuzz::StoresClosedAtEnd close;
    Player::ResetCommonValues();
    Player::SetAdvancedMode(size % 2 == 0);
    const std::string text(zelfuzz::Text(data, size));
    const std::string key = Player::GetSaveKey(eNation::us, Player::advancedMode);
    SaveWrapper::SetString(key, text);
    Player::SetNation(eNation::us);
    if (SaveWrapper::HasKey(key + "_unreadable")) {
        if (SaveWrapper::GetString(key + "_unreadable") != text || SaveWrapper::GetString(key) != text) __builtin_trap();
        Player::Save();
        if (SaveWrapper::GetString(key + "_unreadable") != text) __builtin_trap();
    } else {
        const std::string first = Player::GetSaveString();
        if (!Player::LoadNationSaveText(first)) __builtin_trap();
        if (Player::GetSaveString() != first) __builtin_trap();
    }
    return 0;
}
