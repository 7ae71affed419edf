// Any text as the stored common save: a readable one writes back and reads again to the same fields and
// the same text; an unreadable one is kept aside whole.
#include "FuzzSupport.h"
#include "career/Player.h"
#include "core/stores/SaveWrapper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zelfuzz::Init();
    zelfuzz::FreshDataFolder();
    SaveWrapper::ResetForTests();
    const zelfuzz::StoresClosedAtEnd close;
    Player::ResetCommonValues();
    const std::string text(zelfuzz::Text(data, size));
    CommonSaveData parsed;
    const bool readable = Player::LoadCommon(text, parsed);
    SaveWrapper::SetString(Player::GetCommonSaveKey(), text);
    Player::LoadCommon();
    if (!readable) {
        if (SaveWrapper::GetString(Player::GetCommonSaveKey() + "_unreadable") != text) __builtin_trap();
        return 0;
    }
    const std::string first = Player::GetCommonSaveString(false);
    CommonSaveData again;
    if (!Player::LoadCommon(first, again)) __builtin_trap();
    if (again.changesCounter != parsed.changesCounter || again.nextCustomCampaignUID != parsed.nextCustomCampaignUID ||
        again.ratedDifficulty != parsed.ratedDifficulty || again.ratedRating != parsed.ratedRating ||
        again.favorites != parsed.favorites || again.progress != parsed.progress || again.finished != parsed.finished)
        __builtin_trap();
    if (parsed.saveUID != 0 && again.saveUID != parsed.saveUID) __builtin_trap();
    SaveWrapper::SetString(Player::GetCommonSaveKey(), first);
    Player::ResetCommonValues();
    Player::LoadCommon();
    if (Player::GetCommonSaveString(false) != first) __builtin_trap();
    return 0;
}
