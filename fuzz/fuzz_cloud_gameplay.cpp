// The cloud gameplay save: two texts compared both ways (the answers mirror each other), and an import
// that either takes the text or leaves every stored career key as it was.
#include <cstdlib>

#include "FuzzSupport.h"
#include "career/Player.h"
#include "core/stores/SaveWrapper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zelfuzz::Init();
    const zelfuzz::StoresClosedAtEnd close;
    const std::string text(zelfuzz::Text(data, size));
    const size_t cut = text.find('\n');
    CloudSave_Saves a, b;
    a.AddSave("gameplay", text.substr(0, cut));
    b.AddSave("gameplay", cut == std::string::npos ? std::string() : text.substr(cut + 1));
    const int ab = Player::CompareSave(a, b), ba = Player::CompareSave(b, a);
    static const int mirror[] = {0, 2, 1, 3};
    if (ab < 0 || ab > 3 || ba != mirror[ab]) std::abort();

    SaveWrapper::SetString("Save_QL_0", "kept");
    SaveWrapper::SetString("Save_QL_Common", "kept");
    if (!Player::ImportGameplayCloudSave(text) &&
        (SaveWrapper::GetString("Save_QL_0") != "kept" || SaveWrapper::GetString("Save_QL_Common") != "kept"))
        std::abort();
    (void)Player::GetSavePreview(a);
    return 0;
}
