// The options text kept in the plain store (switches "|" sliders), as read back at start, written
// under a culture and read again: what is read is what was written. The first byte chooses the
// culture ('0' is ar-SA).
#include <cmath>
#include <cstdlib>

#include "FuzzSupport.h"
#include "core/config/MUI_data.h"
#include "engine/text/Culture.h"

namespace {
const char* const kCultures[] = {"ar-SA", "de-DE", "en-US", "fa-IR", "he-IL", "fr-FR", "tr-TR", "hi-IN"};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zelfuzz::Init();
    if (size < 1) return 0;
    const int pick = (data[0] - '0' + 256) % 8;
    const auto culture = eng::Culture::FromName(kCultures[pick]);
    eng::Culture::SetCurrent(culture ? *culture : eng::Culture::Invariant());
    MUI_data::ResetForTests();
    eng::PlainStore::Instance().SetString(MUI_data::StoreKey(), std::string(zelfuzz::Text(data + 1, size - 1)));
    MUI_data::Load();
    for (int i = 0; i < MUI_data::countF; ++i) {
        const float v = MUI_data::GetFloat(i);
        if (!(v >= 0 && v <= 1)) std::abort();  // sliders run from 0 to 1
    }
    const auto read = MUI_data::statesF;
    MUI_data::Save();
    MUI_data::ResetForTests();
    MUI_data::Load();
    for (int i = 0; i < MUI_data::countF; ++i)
        if (std::fabs(MUI_data::statesF[i] - read[i]) > 1e-6f) std::abort();
    MUI_data::ResetForTests();
    eng::Culture::SetCurrent(eng::Culture::Invariant());
    return 0;
}
