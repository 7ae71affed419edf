// The ship-name lists ("Localization/ShipNames"): sections, header patterns and the names drawn from them.
#include "FuzzSupport.h"
#include "forces/naval/NameGenerator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zelfuzz::Init();
    NameGenerator::ResetForTests();
    NameGenerator::SetNamesFromText(zelfuzz::Text(data, size));
    NameGenerator::initialized = true;
    if (NameGenerator::data.size() > NameGenerator::kMaxPatterns) std::abort();
    for (int i = 0; i < 16; ++i) (void)NameGenerator::Get();
    NameGenerator::ResetForTests();
    return 0;
}
