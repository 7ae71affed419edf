// PNG through libpng's simplified reader, JPEG through libjpeg-turbo, both straight into the texels.
#include "engine/render/ImageDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <jpeglib.h>
#include <png.h>

namespace eng {
namespace {

// More scans than any real progressive JPEG has; a crafted file with thousands costs minutes.
constexpr int kMaxJpegScans = 256;

// True means refuse, with the reason left in why. The 64-bit parameters keep the product from
// wrapping at 32 bits: 4096 x 4096 gives 16,777,216 and passes, 4096 x 4097 gives 16,781,312 and
// is refused.
bool TooBig(int64_t w, int64_t h, std::string& why) {
    if (w <= 0 || h <= 0) {
        why = "no pixels";
        return true;
    }
    if (w * h > ImageDecoder::kMaxPixels) {
        why = std::to_string(w) + " x " + std::to_string(h) + " pixels is more than " +
              std::to_string(ImageDecoder::kMaxPixels) + " pixels";
        return true;
    }
    return false;
}

bool DecodePng(const uint8_t* data, size_t size, ImageDecoder::Image& out, std::string& why, bool bottomUp) {
    png_image img;
    // libpng's simplified reader expects a zeroed struct with the version set before the first
    // call.
    std::memset(&img, 0, sizeof img);
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&img, data, size)) {
        why = std::string("PNG: ") + img.message;
        png_image_free(&img);
        return false;
    }
    if (TooBig(img.width, img.height, why)) {
        // After a successful begin, img owns libpng state, so leaving before the finish step has
        // to release it.
        png_image_free(&img);
        return false;
    }
    // Must be read before format is overwritten with RGBA below, or every PNG would report alpha.
    out.hasAlpha = (img.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    img.format = PNG_FORMAT_RGBA;
    out.width = static_cast<int>(img.width);
    out.height = static_cast<int>(img.height);
    out.texels.assign(static_cast<size_t>(img.width) * img.height, Color32());
    // The stride counts 8-bit components, four per texel. Even the widest image the size check
    // allows, 16,777,216 x 1, gives 67,108,864, which fits and can be negated.
    const png_int_32 stride = static_cast<png_int_32>(img.width * 4);
    // A negative stride stores the bottom row first.
    if (!png_image_finish_read(&img, nullptr, out.texels.data(), bottomUp ? -stride : stride, nullptr)) {
        why = std::string("PNG: ") + img.message;
        png_image_free(&img);
        return false;
    }
    return true;
}

// mgr must stay the first member: the callbacks receive only a pointer to it and cast that back to
// the whole struct to reach jump and message.
struct JpegErrors {
    jpeg_error_mgr mgr;
    jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void OnJpegError(j_common_ptr c) {
    auto* e = reinterpret_cast<JpegErrors*>(c->err);
    (*c->err->format_message)(c, e->message);
    // libjpeg does not expect error_exit to return, and its default handler ends the process. The
    // jump turns the error into a false result from DecodeJpegInto instead.
    std::longjmp(e->jump, 1);
}

void OnJpegMessage(j_common_ptr, int) {}  // warnings about recoverable damage stay quiet

void OnJpegProgress(j_common_ptr c) {
    auto* d = reinterpret_cast<j_decompress_ptr>(c);
    // Scan 257 stops the decode through the same jump as a library error, with its own message.
    if (d->input_scan_number > kMaxJpegScans) {
        auto* e = reinterpret_cast<JpegErrors*>(c->err);
        std::snprintf(e->message, sizeof e->message, "more than %d scans", kMaxJpegScans);
        std::longjmp(e->jump, 1);
    }
}

// Only plain C objects live in this frame, so the error jump skips no destructor.
bool DecodeJpegInto(const uint8_t* data, size_t size, ImageDecoder::Image& out, char* why, size_t whySize,
                    bool bottomUp) {
    jpeg_decompress_struct cinfo;
    JpegErrors err;
    jpeg_progress_mgr progress;
    // Zeroed so that jpeg_destroy_decompress finds no memory manager to release if creation itself
    // fails.
    std::memset(&cinfo, 0, sizeof cinfo);
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = OnJpegError;
    err.mgr.emit_message = OnJpegMessage;
    err.message[0] = 0;
    // Gives 0 when armed and 1 when a callback jumps back. It has to precede the first decoder
    // call, because an error raised there would otherwise jump to an unset buffer.
    if (setjmp(err.jump)) {
        std::snprintf(why, whySize, "JPEG: %s", err.message);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    progress.progress_monitor = OnJpegProgress;
    // Set after creation, which clears the struct apart from a few fields such as err; an earlier
    // assignment would be lost.
    cinfo.progress = &progress;
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    if (static_cast<int64_t>(cinfo.image_width) * cinfo.image_height > ImageDecoder::kMaxPixels ||
        cinfo.image_width == 0 || cinfo.image_height == 0) {
        std::snprintf(why, whySize, "%u x %u pixels is more than %lld pixels", cinfo.image_width, cinfo.image_height,
                      static_cast<long long>(ImageDecoder::kMaxPixels));
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    // Four bytes per pixel with opaque alpha, matching the texel layout, so rows need no
    // conversion pass.
    cinfo.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&cinfo);
    const JDIMENSION w = cinfo.output_width, h = cinfo.output_height;
    out.width = static_cast<int>(w);
    out.height = static_cast<int>(h);
    out.hasAlpha = false;
    out.texels.resize(static_cast<size_t>(w) * h);
    while (cinfo.output_scanline < h) {
        const JDIMENSION y = cinfo.output_scanline;
        // With h = 4 and bottomUp, scanline 0 lands in row 3 and scanline 3 in row 0.
        JSAMPROW row = reinterpret_cast<JSAMPROW>(out.texels.data() + static_cast<size_t>(bottomUp ? h - 1 - y : y) * w);
        // Without the break, a call that yields no row would leave output_scanline unchanged and
        // loop forever.
        if (jpeg_read_scanlines(&cinfo, &row, 1) != 1) break;
    }
    // Can still raise an error, so it runs while the jump target is live and before the decoder is
    // destroyed.
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

}  // namespace

// Each length test comes before the bytes are read, so short or empty input yields None.
ImageDecoder::Kind ImageDecoder::Sniff(const uint8_t* data, size_t size) {
    static const uint8_t png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (size >= 8 && std::memcmp(data, png, 8) == 0) return Kind::Png;
    if (size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF) return Kind::Jpeg;
    return Kind::None;
}

bool ImageDecoder::Decode(const uint8_t* data, size_t size, Image& out, std::string& why, bool bottomUp) {
    out = Image();
    bool ok = false;
    switch (Sniff(data, size)) {
        case Kind::Png: ok = DecodePng(data, size, out, why, bottomUp); break;
        case Kind::Jpeg: {
            char message[JMSG_LENGTH_MAX + 32] = {};
            ok = DecodeJpegInto(data, size, out, message, sizeof message, bottomUp);
            if (!ok) why = message;
            break;
        }
        case Kind::None: why = "neither PNG nor JPEG"; break;
    }
    // A decoder can fail after setting the size or writing some rows; resetting keeps a partial
    // image from reaching the caller.
    if (!ok) out = Image();
    return ok;
}

}  // namespace eng
