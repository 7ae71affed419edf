// Positions stored as short base-62 texts.
#include "FuzzSupport.h"
#include "core/stores/Vector3Save.h"

// Decodes the text to a vector and encodes that again, without comparing them; Base62ToInt also
// gets the raw text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zelfuzz::Init();
    std::string_view text = zelfuzz::Text(data, size);
    eng::Vector3 v = Vector3Save::StringToVector3(text);
    (void)Vector3Save::Vector3ToString(v);
    (void)Vector3Save::Base62ToInt(text);
    return 0;
}
