// Texture scrolling: the renderer's own material, game time, no wrapping.
#include <gtest/gtest.h>

#include <memory>

#include "core/motion/ScrollUV.h"
#include "engine/base/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "support/SceneTestSupport.h"

using namespace eng;

namespace {

// Checks that a texture scroller moves its own renderer's copy of a material and leaves the shared
// one alone. The fixture hangs two renderers on one material, Scroll adds the component to the
// first, and Offset reads back that renderer's own copy. RunFrames steps 60 frames to the second,
// so an expected offset is start + speed * seconds * time scale. Scroll and Offset both go through
// renderer_, so Build has to run first.
class ScrollUVTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Build();
    }
    // Two renderers sharing one material whose main texture starts at offset (0.25, 0.5).
    void Build() {
        shared_ = std::make_shared<Material>();
        shared_->SetTextureOffset("_MainTex", {0.25f, 0.5f});
        renderer_ = GameObject::Create("water")->AddComponent<MeshRenderer>();
        renderer_->SetSharedMaterial(shared_);
        other_ = GameObject::Create("other water")->AddComponent<MeshRenderer>();
        other_->SetSharedMaterial(shared_);
    }
    // Destroy is deferred, so the closing frame lets both removals happen before Build makes new
    // objects. The time scale goes back to 1 so that a paused or slowed case does not carry over.
    void Clear() {
        Object::Destroy(renderer_->gameObject());
        Object::Destroy(other_->gameObject());
        Time::SetTimeScale(1);
        RunFrames(1);
    }
    ScrollUV* Scroll(Vector2 speed) {
        auto* s = renderer_->gameObject()->AddComponent<ScrollUV>();
        s->speed = speed;
        return s;
    }
    Vector2 Offset() { return renderer_->material()->GetTextureOffset("_MainTex"); }

    std::shared_ptr<Material> shared_;
    MeshRenderer* renderer_ = nullptr;
    MeshRenderer* other_ = nullptr;
};

TEST_F(ScrollUVTest, ScrollsTheRenderersOwnMaterialByGameTimeWithoutWrapping) {
    struct Case {
        const char* what;
        Vector2 speed;
        float timeScale;
        int frames;
        Vector2 expected;
    };
    // At half time scale 60 frames give 0.5 s, so x is 0.25 + 0.5 * 0.5 = 0.5 and y is 0.5 - 1 *
    // 0.5 = 0. After 180 full-speed frames x is 0.25 + 1.5 = 1.75, where a wrapped offset would
    // read 0.75.
    const Case cases[] = {
        {"one second", {0.5f, -1}, 1, 60, {0.75f, -0.5f}},
        {"past 1 and below -1: not wrapped", {0.5f, -1}, 1, 180, {1.75f, -2.5f}},
        {"half speed time", {0.5f, -1}, 0.5f, 60, {0.5f, 0}},
        {"paused", {0.5f, -1}, 0, 60, {0.25f, 0.5f}},
        {"no speed", {0, 0}, 1, 60, {0.25f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScrollUV* s = Scroll(c.speed);
        Time::SetTimeScale(c.timeScale);
        RunFrames(c.frames);
        ASSERT_EQ(s->mat, renderer_->material()) << "takes the renderer's own copy at start";
        EXPECT_NEAR(Offset().x, c.expected.x, 1e-4f);
        EXPECT_NEAR(Offset().y, c.expected.y, 1e-4f);
        EXPECT_NEAR(s->offset.x, c.expected.x, 1e-4f);
        EXPECT_NEAR(s->offset.y, c.expected.y, 1e-4f);
        // The shared material, and so the other renderer, stays where it was.
        EXPECT_EQ(shared_->GetTextureOffset("_MainTex"), Vector2(0.25f, 0.5f));
        EXPECT_EQ(other_->sharedMaterial(), shared_.get());
        EXPECT_NE(s->mat, shared_.get());
        Clear();
        // A fresh material starts at (0.25, 0.5) again; without it the next case would scroll on
        // from where this one ended.
        Build();
    }
}

TEST_F(ScrollUVTest, StartsFromTheOffsetTheMaterialHasAtStart) {
    ScrollUV* s = Scroll({1, 0});
    // Changed after creation but before the first frame: the scroll continues from there.
    renderer_->material()->SetTextureOffset("_MainTex", {-3, 2});
    RunFrames(30);
    // 30 frames are half a second at speed 1: -3 + 0.5 = -2.5. A start taken at creation would
    // give 0.25 + 0.5 = 0.75.
    EXPECT_NEAR(Offset().x, -2.5f, 1e-4f);
    EXPECT_NEAR(Offset().y, 2, 1e-4f);
    EXPECT_NEAR(s->offset.x, -2.5f, 1e-4f);
}

TEST_F(ScrollUVTest, WithoutARendererNothingHappens) {
    GameObject* bare = GameObject::Create("bare");
    auto* s = bare->AddComponent<ScrollUV>();
    s->speed = {1, 1};
    RunFrames(10);
    EXPECT_EQ(s->mat, nullptr);
    EXPECT_EQ(s->offset, Vector2(0, 0));
}

}  // namespace
