// Decodes PNG and JPEG bytes from files and downloads into 8-bit RGBA texels. Only those two formats
// are read (told apart by their signatures before any decoder sees the bytes), and an image with more
// than kMaxPixels texels is refused from its header, before anything of its size is allocated.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color32.h"

namespace eng {

class ImageDecoder {
public:
    /// 4096 x 4096: 64 MiB of texels.
    static constexpr int64_t kMaxPixels = int64_t(4096) * 4096;

    enum class Kind { None, Png, Jpeg };
    /// Which format the bytes claim by their signature (None for anything else).
    static Kind Sniff(const uint8_t* data, size_t size);

    struct Image {
        int width = 0, height = 0;
        /// Whether the source has an alpha channel (PNG alpha or transparency; never for JPEG).
        bool hasAlpha = false;
        std::vector<Color32> texels;
    };
    /// Decodes into `out` (rows bottom-up when `bottomUp`, else top-down); false with the reason in `why`.
    static bool Decode(const uint8_t* data, size_t size, Image& out, std::string& why, bool bottomUp = true);
};

}  // namespace eng
