// Menu pictures of shop aircraft drawn by the off-screen picture camera: two aircraft of each nation,
// each filling its picture over the background plate, kept as one reference sheet.
#include <gtest/gtest.h>

#include <string>

#include "career/PlayerPlane.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Template.h"
#include "menus/PlanePicture.h"
#include "menus/PlaneShopPictures.h"
#include "render/RenderFixture.h"

using namespace eng;

namespace {

class PlanePictureRenderTest : public RenderTest {
protected:
    void TearDown() override {
        PlaneShopPictures::Release();
        PlanePicture::Release();
        RenderTest::TearDown();
    }
};

// The start fighter and the next aircraft of each nation's list.
const char* const kPlanes[5][2] = {{"Af__F4F_Wildcat", "As__F6F_Hellcat"},
                                   {"Ef__Hurricane", "Ef__Spitfire"},
                                   {"Rs__Polikarpow", "Rs__Lagg3"},
                                   {"Gf__BF109_E4", "Gs__FW_190"},
                                   {"Jf__Ki27", "Jf__A6M"}};

TEST_F(PlanePictureRenderTest, EveryNationsFirstTwoAircraftFillTheirPictures) {
    PlanePicture::Initialize();
    PlaneShopPictures::Initialize();
    // Half-size pictures side by side: a nation per row.
    constexpr int kW = PlanePicture::Data::kWidth / 2, kH = PlanePicture::Data::kHeight / 2;
    Texture2D sheet(kW * 2, kH * 5, TextureFormat::RGBA32, false);
    for (int n = 0; n < 5; ++n) {
        for (int i = 0; i < 2; ++i) {
            const std::string id = kPlanes[n][i];
            SCOPED_TRACE(id);
            auto t = PlayerPlane::GetTemplate(id);
            ASSERT_TRUE(t);
            auto picture = PlaneShopPictures::Get(t);
            ASSERT_TRUE(picture);
            EXPECT_EQ(PlaneShopPictures::Get(t), picture);  // rendered once
            Texture2D pixels;
            ASSERT_TRUE(picture->ReadInto(pixels));
            ASSERT_EQ(pixels.width(), PlanePicture::Data::kWidth);
            // The model covers a good part of the picture; the corners show the plate, not the model.
            const Color corner = pixels.GetPixel(2, pixels.height() - 3);
            int covered = 0;
            for (int y = 0; y < pixels.height(); y += 2)
                for (int x = 0; x < pixels.width(); x += 2)
                    if (!Near(pixels.GetPixel(x, y), corner, 0.12f)) ++covered;
            const int samples = pixels.width() * pixels.height() / 4;
            EXPECT_GT(covered, samples / 20) << "the aircraft is missing or tiny";
            EXPECT_LT(covered, samples * 3 / 4) << "the aircraft overflows its picture";
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x)
                    sheet.SetPixel(i * kW + x, (4 - n) * kH + y, pixels.GetPixel(x * 2, y * 2));
        }
    }
    sheet.Apply();
    ExpectMatchesReference(sheet, "plane_pictures_shop", 0.08f);
}

}  // namespace
