// Menu pictures without a screen: what is rendered again and what is kept, the shop cache per
// template, releasing, and a framing that stays finite for a model without size.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "career/CareerTestSupport.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "flight/aircraft/PlaneBody.h"
#include "menus/PlanePicture.h"
#include "menus/PlaneShopPictures.h"

using namespace eng;

namespace {

class PlanePictureTest : public CareerTest {
protected:
    void SetUp() override {
        CareerTest::SetUp();
        Player::SetNation(eNation::us);
    }
    void TearDown() override {
        PlaneShopPictures::Release();
        PlanePicture::Release();
        CareerTest::TearDown();
    }
    static PlaneBody* Body(const std::shared_ptr<PlayerPlane>& owned) {
        GameObject* go = PlayerPlane::GetTemplate(owned->templateID)->Instantiate();
        auto* b = go->GetComponent<PlaneBody>();
        b->SetPlayerPlane(owned);
        return b;
    }
};

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

TEST_F(PlanePictureTest, NothingBeforeInitialize) {
    auto owned = Player::planes[0];
    PlaneBody* b = Body(owned);
    EXPECT_EQ(PlanePicture::Get(owned.get()), nullptr);
    EXPECT_EQ(PlanePicture::Sync(b), nullptr);
    EXPECT_EQ(PlanePicture::Render(b), nullptr);
    PlanePicture::SetDirty(owned.get());
    PlanePicture::Dispose(owned.get());
    EXPECT_TRUE(PlanePicture::Data::dataInstances.empty());
}

TEST_F(PlanePictureTest, ACleanPictureIsKeptAndADirtyOneRendersIntoTheSameTexture) {
    PlanePicture::Initialize();
    auto owned = Player::planes[0];
    PlaneBody* b = Body(owned);
    const Vector3 standing = b->transform()->position();
    auto first = PlanePicture::Sync(b);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->width(), 512);
    EXPECT_EQ(first->height(), 256);
    EXPECT_EQ(first->name(), "vkt.rt.planePicData");
    EXPECT_EQ(b->transform()->position(), standing);  // put back after the render
    EXPECT_EQ(PlanePicture::Get(owned.get()), first);
    EXPECT_EQ(PlanePicture::Data::dataInstances.size(), 1u);

    PlanePicture::SetDirty(b);
    ASSERT_TRUE(PlanePicture::pictures->at(owned->id)->dirty);
    EXPECT_EQ(PlanePicture::Sync(b), first);
    EXPECT_FALSE(PlanePicture::pictures->at(owned->id)->dirty);
    EXPECT_EQ(PlanePicture::Data::dataInstances.size(), 1u);

    PlanePicture::Dispose(owned.get());
    EXPECT_FALSE(PlanePicture::pictures->count(owned->id));
}

TEST_F(PlanePictureTest, ShopPicturesAreCachedPerTemplateAndReleasedWithTheOwnedOnes) {
    PlanePicture::Initialize();
    PlaneShopPictures::Initialize();
    auto fighter = PlayerPlane::GetTemplate(CareerTest::kFighter);
    auto bomber = PlayerPlane::GetTemplate(CareerTest::kBomber);
    auto a = PlaneShopPictures::Get(fighter);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(PlaneShopPictures::Get(fighter), a);
    EXPECT_NE(PlaneShopPictures::Get(bomber), a);
    EXPECT_EQ(PlaneShopPictures::cache.size(), 2u);
    // A shop picture has no owned plane: it is not among the owned planes' pictures.
    EXPECT_TRUE(PlanePicture::pictures->empty());
    EXPECT_EQ(PlanePicture::Data::dataInstances.size(), 2u);
    RunFrames(1);
    EXPECT_EQ(GameObject::FindObjectsOfType<PlaneBody>().size(), 0u);  // the copies are gone

    PlanePicture::ReleasePictures();
    PlaneShopPictures::ReleasePictures();
    EXPECT_TRUE(PlanePicture::Data::dataInstances.empty());
    EXPECT_TRUE(PlaneShopPictures::cache.empty());
}

TEST_F(PlanePictureTest, FramingStaysFiniteForEveryModelSize) {
    struct Case {
        Vector3 c, e;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}},        // no size at all
        {{1, 2, 3}, {5, 0, 4}},        // flat
        {{0, 0, 0}, {0, 1.5f, 0}},     // height only
        {{0.2f, 0.5f, -1}, {6, 1.2f, 5}},
        {{0, 0, 0}, {-1, 1, -1}},      // shrunk below zero by the stand's extra bounds
    };
    for (const Case& k : cases) {
        const auto f = PlanePicture::PlanePictureHelper::Frame(k.c, k.e, 1.84f);
        EXPECT_TRUE(Finite(f.bodyPosition) && Finite(f.shadowPosition) && Finite(f.lookAt) && std::isfinite(f.farClip));
        EXPECT_GT(f.farClip, 1);
    }
    // A model without size is framed as one of size 1: three units in front, far plane at 6.
    const auto zero = PlanePicture::PlanePictureHelper::Frame({}, {}, 0);
    EXPECT_FLOAT_EQ(zero.bodyPosition.z, 3);
    EXPECT_FLOAT_EQ(zero.farClip, 6);
    // The shadow lies the stand's height under the aircraft.
    const auto f = PlanePicture::PlanePictureHelper::Frame({0, 0, 0}, {6, 1.2f, 5}, 1.84f);
    EXPECT_NEAR(f.bodyPosition.y - f.shadowPosition.y, 1.84f, 1e-3f);
    EXPECT_FLOAT_EQ(f.bodyPosition.z, 18);  // 3 · max(6, 5, 2.5 · 1.2)
}

// A plane that leaves the career (sold, or its career replaced by a load) frees its picture at once;
// the other planes keep theirs.
TEST_F(PlanePictureTest, APlaneLeavingTheCareerFreesItsPicture) {
    PlanePicture::Initialize();
    auto kept = Player::planes[0];
    auto gone = Player::AddStartPlane(CareerTest::kBomber, 0);
    for (const auto& owned : {kept, gone}) {
        PlaneBody* b = Body(owned);
        ASSERT_NE(PlanePicture::Sync(b), nullptr);
        Object::DestroyImmediate(b->gameObject());
    }
    RunFrames(1);  // the copies' parts let go of their planes
    const int32_t id = gone->id;
    const std::shared_ptr<PlanePicture::Data> picture = PlanePicture::pictures->at(id);
    ASSERT_NE(picture->texture, nullptr);
    Player::planes.pop_back();
    gone.reset();
    EXPECT_FALSE(PlanePicture::pictures->count(id));
    EXPECT_EQ(picture->texture, nullptr);
    ASSERT_TRUE(PlanePicture::pictures->count(kept->id));
    EXPECT_NE(PlanePicture::pictures->at(kept->id)->texture, nullptr);
}

// The career's planes and the pictures are both kept until the program ends, and are then freed in
// an order nobody chose: a program that exits with a stored picture ends cleanly.
TEST_F(PlanePictureTest, AProgramExitingWithAStoredPictureEndsCleanly) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            PlanePicture::Initialize();
            PlaneBody* b = Body(Player::planes[0]);
            if (!PlanePicture::Sync(b)) std::_Exit(3);
            Object::DestroyImmediate(b->gameObject());
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
