// Images from files and downloads: only PNG and JPEG are decoded, damaged and oversized ones are
// refused safely, and a decoded texture keeps one 8-bit copy of its texels.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/base/Log.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/Texture.h"

using namespace eng;

namespace {

std::vector<uint8_t> Fixture(const std::string& name) {
    std::ifstream in(std::string(ZEL_SOURCE_DIR "/tests/fixtures/") + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool Decode(const std::vector<uint8_t>& bytes, ImageDecoder::Image& img, std::string& why, bool bottomUp = true) {
    return ImageDecoder::Decode(bytes.data(), bytes.size(), img, why, bottomUp);
}

}  // namespace

TEST(ImageDecoder, PngAndJpegDecodeWithRowsInEitherOrder) {
    ImageDecoder::Image img;
    std::string why;
    ASSERT_TRUE(Decode(Fixture("images/rgba4x3.png"), img, why)) << why;
    EXPECT_EQ(img.width, 4);
    EXPECT_EQ(img.height, 3);
    EXPECT_TRUE(img.hasAlpha);
    ASSERT_EQ(img.texels.size(), 12u);
    EXPECT_EQ(img.texels[11].r, 200);
    EXPECT_EQ(img.texels[11].b, 50);

    for (const char* name : {"images/rgb8x6.jpg", "images/progressive8x6.jpg"}) {
        // The file's top three rows are red, the bottom three dark.
        ASSERT_TRUE(Decode(Fixture(name), img, why)) << name << ": " << why;
        EXPECT_EQ(img.width, 8);
        EXPECT_EQ(img.height, 6);
        EXPECT_FALSE(img.hasAlpha);
        EXPECT_GT(img.texels[5 * 8].r, 200) << name;  // bottom-up: the last row is the file's first
        EXPECT_LT(img.texels[0].r, 60) << name;
        EXPECT_EQ(img.texels[0].a, 255);
        ASSERT_TRUE(Decode(Fixture(name), img, why, false));
        EXPECT_GT(img.texels[0].r, 200) << name;
    }
}

TEST(ImageDecoder, OtherFormatsDamageAndHugeSizesAreRefused) {
    struct Case {
        const char* file;
        const char* why;
    };
    const Case cases[] = {
        {"fault-inputs/texture-ppm16-overflow.ppm", "neither PNG nor JPEG"},  // the image library overflowed on it
        {"fault-inputs/texture-jpeg-huffman-min.jpg", "JPEG"},               // a bad table, end of file
        {"fault-inputs/bomb8000.png", "8000 x 8000 pixels is more than"},    // 249 KB that would take 1.5 GB
    };
    for (const Case& c : cases) {
        ImageDecoder::Image img;
        std::string why;
        EXPECT_FALSE(Decode(Fixture(c.file), img, why)) << c.file;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.file << ": " << why;
        EXPECT_TRUE(img.texels.empty());
        EXPECT_EQ(img.width, 0);
    }
    // A PNG cut short after its header is refused, not read past its end.
    auto png = Fixture("images/rgba4x3.png");
    png.resize(40);
    ImageDecoder::Image img;
    std::string why;
    EXPECT_FALSE(Decode(png, img, why));
    EXPECT_EQ(ImageDecoder::Sniff(nullptr, 0), ImageDecoder::Kind::None);
}

TEST(ImageDecoder, TextureKeepsTheDecodedTexelsAsItsOnlyCopy) {
    auto t = Object::New<Texture2D>(2, 2);
    ASSERT_TRUE(t->LoadImage(Fixture("images/rgb8x6.jpg")));
    EXPECT_EQ(t->width(), 8);
    EXPECT_EQ(t->format(), TextureFormat::RGB24);
    EXPECT_TRUE(t->texels().empty());
    EXPECT_EQ(t->texels32().size(), 48u);
    EXPECT_GT(t->GetPixel(0, 5).r, 0.8f);
    EXPECT_EQ(t->GetPixels32().size(), 48u);
    // Writing a float colour turns the texels into floats, with the image kept.
    t->SetPixel(0, 0, Color(0.25f, 0.5f, 0.75f, 1));
    EXPECT_TRUE(t->texels32().empty());
    ASSERT_EQ(t->texels().size(), 48u);
    EXPECT_FLOAT_EQ(t->GetPixel(0, 0).g, 0.5f);
    EXPECT_GT(t->GetPixel(0, 5).r, 0.8f);
    // PNG out and back in.
    auto again = Object::New<Texture2D>();
    ASSERT_TRUE(again->LoadImage(t->EncodeToPNG()));
    EXPECT_EQ(again->GetPixels32()[0].b, 191);

    LogCapture log;
    auto before = t->version();
    EXPECT_FALSE(t->LoadImage(Fixture("fault-inputs/bomb8000.png")));
    EXPECT_TRUE(log.ContainsError("Texture2D.LoadImage: not an image (8000 x 8000 pixels"));
    EXPECT_EQ(t->width(), 8);
    EXPECT_EQ(t->version(), before);
}
