// Image bytes from files and downloads, decoded into textures.
#include "FuzzSupport.h"
#include "engine/render/Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zelfuzz::Init();
    auto t = eng::Object::New<eng::Texture2D>(1, 1);
    if (t->LoadImage(std::vector<uint8_t>(data, data + size))) {
        (void)t->GetPixel(t->width() - 1, t->height() - 1);
        (void)t->GetPixelBilinear(0.5f, 0.5f);
    }
    return 0;
}
