// A trailer file from the cache: the bytes are written to a local file and opened and decoded with
// small limits, as the promotion player does.
#include <unistd.h>

#include <cstdio>

#include "FuzzSupport.h"
#include "engine/video/VideoPlayback.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zelfuzz::Init();
    static const std::string path = zelfuzz::DataRoot() + "/trailer.bin";
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    auto decoder = eng::MakeFfmpegVideoDecoder();
    std::string error;
    if (!decoder->Open(path, eng::VideoLimits{256, 256, 30}, error)) return 0;
    eng::VideoFrame frame;
    for (int i = 0; i < 50 && decoder->Next(frame); ++i) {
        if (frame.width > 256 || frame.height > 256 || frame.pixels.size() != static_cast<size_t>(frame.width) * frame.height)
            std::abort();
    }
    return 0;
}
