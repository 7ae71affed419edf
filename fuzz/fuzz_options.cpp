// The options text kept in the plain store (switches "|" sliders), as read back at start.
#include "FuzzSupport.h"
#include "core/config/MUI_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zelfuzz::Init();
    MUI_data::ResetForTests();
    eng::PlainStore::Instance().SetString(MUI_data::StoreKey(), std::string(zelfuzz::Text(data, size)));
    MUI_data::Load();
    for (int i = 0; i < MUI_data::countF; ++i) (void)MUI_data::GetFloat(i);
    (void)MUI_data::ToText();
    MUI_data::ResetForTests();
    return 0;
}
