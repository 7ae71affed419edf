// The cloud gameplay save: two texts compared both ways (the answers mirror each other), and an import
// that either leaves the whole store as it was, or writes only the career's own keys, each of which
// reads back.
#include <cstdlib>
#include <map>
#include <set>

#include "FuzzSupport.h"
#include "career/Player.h"
#include "core/stores/SaveWrapper.h"

// Splits the input at its first newline into two "gameplay" saves for CompareSave, then hands the
// whole text to ImportGameplayCloudSave. The store is copied into a map before and after the
// import, and the two copies show what it changed. Each failed check aborts the process, which the
// fuzzer records as a crash.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zelfuzz::Init();
    const zelfuzz::StoresClosedAtEnd close;
    const std::string text(zelfuzz::Text(data, size));
    const size_t cut = text.find('\n');
    CloudSave_Saves a, b;
    a.AddSave("gameplay", text.substr(0, cut));
    // Without a newline, cut is npos and cut + 1 wraps to 0, which would give b the whole text
    // again, so b gets an empty save instead.
    b.AddSave("gameplay", cut == std::string::npos ? std::string() : text.substr(cut + 1));
    const int ab = Player::CompareSave(a, b), ba = Player::CompareSave(b, a);
    // Swapping the arguments swaps answers 1 and 2, while 0 and 3 stay. The range test comes first
    // because ab indexes this table.
    static const int mirror[] = {0, 2, 1, 3};
    if (ab < 0 || ab > 3 || ba != mirror[ab]) std::abort();

    SaveWrapper::SetString("Save_QL_0", "kept");
    SaveWrapper::SetString("Save_QL_Common", "kept");
    SaveWrapper::SetString("Unrelated", "kept");
    std::map<std::string, std::string> before;
    for (const std::string& k : SaveWrapper::Keys()) before[k] = SaveWrapper::GetString(k);
    const bool imported = Player::ImportGameplayCloudSave(text);
    std::map<std::string, std::string> after;
    for (const std::string& k : SaveWrapper::Keys()) after[k] = SaveWrapper::GetString(k);
    if (!imported && after != before) std::abort();
    if (imported) {
        std::set<std::string> known = {Player::GetCommonSaveKey()};
        for (int n = 0; n < 5; ++n)
            for (bool adv : {true, false}) known.insert(Player::GetSaveKey(static_cast<eNation>(n), adv));
        for (const auto& [k, v] : after) {
            // Only entries the import added or changed go on to the key and reading checks; the
            // seeded "kept" values are not career texts.
            if (before.contains(k) && before.at(k) == v) continue;
            if (!known.contains(k)) std::abort();
            CommonSaveData common;
            const bool reads = k == Player::GetCommonSaveKey() ? Player::LoadCommon(v, common) : Player::LoadNationSaveText(v);
            if (!reads) std::abort();
        }
        if (!after.contains("Unrelated") || after.at("Unrelated") != "kept") std::abort();
    }
    (void)Player::GetSavePreview(a);
    return 0;
}
