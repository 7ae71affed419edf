// Sliced quads (vertices, texture coordinates and triangles) and backgrounds that grow to cover
// their content.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/render/Texture.h"
#include "ui/backgrounds/ExtendBackgroundSize.h"
#include "ui/backgrounds/MUI_setup_Slice.h"

using namespace eng;

namespace {

// Vertex positions are compared as separate x and y lists in vertex order, so a test fixes the
// numbering as well as the shape; the index lists it checks depend on that numbering.
class SlicedBackgroundTest : public UiTest {
protected:
    /// A quad of a scale with a material whose main texture has the given size.
    static GameObject* Bar(Vector3 scale, int texW, int texH, bool material = true) {
        auto* go = GameObject::Create("Bar");
        go->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::CreateQuad());
        auto* r = go->AddComponent<MeshRenderer>();
        // Without a material the object still has its mesh filter and renderer, which is the state
        // the test of missing parts needs.
        if (material) {
            auto m = Material::Create("Transparent");
            m->SetTexture("_MainTex", std::make_shared<Texture2D>(texW, texH));
            r->SetSharedMaterial(m);
        }
        go->transform()->SetLocalScale(scale);
        return go;
    }
    static Mesh* MeshOf(GameObject* go) { return go->GetComponent<MeshFilter>()->sharedMesh(); }
    static std::vector<float> Xs(Mesh* m) {
        std::vector<float> out;
        for (const auto& v : m->vertices()) out.push_back(v.x);
        return out;
    }
    static std::vector<float> Ys(Mesh* m) {
        std::vector<float> out;
        for (const auto& v : m->vertices()) out.push_back(v.y);
        return out;
    }
    static void ExpectNear(const std::vector<float>& got, const std::vector<float>& want) {
        // The assertion leaves only this helper, not the calling test. It has to come first, as
        // the loop would otherwise read past the end of a shorter list.
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-5f) << i;
    }
    /// Every triangle is clockwise seen from -z, where the UI camera looks from.
    static void ExpectFacingTheCamera(Mesh* m) {
        const auto t = m->triangles();
        const auto& v = m->vertices();
        for (size_t i = 0; i + 2 < t.size(); i += 3) {
            const Vector3 a = v[t[i]], b = v[t[i + 1]], c = v[t[i + 2]];
            // This is the z part of the cross product of two edges, negative for a clockwise turn.
            // For (-0.5, 0.5), (-0.45, 0.5), (-0.5, 0.3) it is 0.05 * -0.2 - 0 * 0 = -0.01. The
            // strict comparison also rejects a triangle without area.
            const float cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
            EXPECT_LT(cross, 0) << "triangle " << i / 3;
        }
    }
};

// A corner takes 0.2 of the quad's height, and its share of the width is divided by the stretch:
// 0.2 / 4 = 0.05, so the inner columns stand at -0.45 and 0.45. Vertically the scale is 1 and the
// inner rows stay at 0.3 and -0.3.
TEST_F(SlicedBackgroundTest, NineCellsKeepTheirCornersWhateverTheStretch) {
    GameObject* go = Bar({4, 1, 1}, 64, 64);
    go->AddComponent<MUI_setup_SliceCorners>();
    RunFrames(1);
    Mesh* m = MeshOf(go);
    // Nine cells need a grid of 4 x 4 points, numbered from left to right and from the top row
    // down.
    ASSERT_EQ(m->vertexCount(), 16);
    std::vector<float> xs, ys;
    for (int row = 0; row < 4; ++row)
        for (float x : {-0.5f, -0.45f, 0.45f, 0.5f}) xs.push_back(x);
    for (float y : {0.5f, 0.3f, -0.3f, -0.5f})
        for (int col = 0; col < 4; ++col) ys.push_back(y);
    ExpectNear(Xs(m), xs);
    ExpectNear(Ys(m), ys);
    // Texture borders stay at 0.2 and 0.8 however far the quad is stretched; only the positions
    // make up for the scale. The v coordinate falls from 1 in the top row to 0 in the bottom one,
    // so vertex 4, the start of the second row, has 0.8.
    EXPECT_NEAR(m->uv()[1].x, 0.2f, 1e-6f);
    EXPECT_NEAR(m->uv()[2].x, 0.8f, 1e-6f);
    EXPECT_NEAR(m->uv()[4].y, 0.8f, 1e-6f);
    EXPECT_NEAR(m->uv()[15].x, 1.0f, 1e-6f);
    EXPECT_NEAR(m->uv()[15].y, 0.0f, 1e-6f);
    EXPECT_NEAR(m->uv2()[15].x, 4 * 0.5f / 5, 1e-6f);  // one pattern repeat per 5 units
    EXPECT_NEAR(m->uv2()[15].y, -0.5f / 5, 1e-6f);
    const auto t = m->triangles();
    // Nine cells of two triangles with three indices each make 54.
    ASSERT_EQ(t.size(), 54u);
    // A cell whose upper left vertex is i is split into i, i+1, i+4 and i+1, i+5, i+4. The first
    // cell has i = 0 and the last one i = 10, which ends at vertex 15.
    EXPECT_EQ(std::vector<uint32_t>(t.begin(), t.begin() + 6), (std::vector<uint32_t>{0, 1, 4, 1, 5, 4}));
    EXPECT_EQ(std::vector<uint32_t>(t.end() - 6, t.end()), (std::vector<uint32_t>{10, 11, 14, 11, 15, 14}));
    ExpectFacingTheCamera(m);
    // Built once at start; a later "Calculate" rebuilds for the new stretch.
    go->transform()->SetLocalScale({2, 1, 1});
    RunFrames(1);
    // The frame after the change of scale leaves the old border in place, so a caller that
    // stretches a background has to send "Calculate" itself.
    EXPECT_NEAR(MeshOf(go)->vertices()[1].x, -0.45f, 1e-5f);
    go->SendMessage("Calculate");
    // The message takes effect within the call, with no frame in between: 0.2 / 2 = 0.1, and -0.5
    // + 0.1 = -0.4.
    EXPECT_NEAR(MeshOf(go)->vertices()[1].x, -0.4f, 1e-5f);
}

// The end pieces are as wide as their part of the texture demands: 0.2 of 128 texels is 25.6, or
// 0.4 of the 64 texels of height. On a bar 1 high that is 0.4 units, and 0.4 / 10 = 0.04 of the
// quad.
TEST_F(SlicedBackgroundTest, SideEndsKeepTheTexturesProportions) {
    GameObject* go = Bar({10, 1, 1}, 128, 64);
    go->AddComponent<MUI_setup_SliceSides>();
    RunFrames(1);
    Mesh* m = MeshOf(go);
    ExpectNear(Xs(m), {-0.5f, -0.46f, 0.46f, 0.5f, -0.5f, -0.46f, 0.46f, 0.5f});  // k = 2, e = 0.2
    ExpectNear(Ys(m), {0.5f, 0.5f, 0.5f, 0.5f, -0.5f, -0.5f, -0.5f, -0.5f});
    EXPECT_NEAR(m->uv()[1].x, 0.2f, 1e-6f);
    // Vertex 6 is the third of the lower row, so it carries the right border in u and the bottom
    // of the texture in v.
    EXPECT_NEAR(m->uv()[6].x, 0.8f, 1e-6f);
    EXPECT_NEAR(m->uv()[6].y, 0.0f, 1e-6f);
    EXPECT_EQ(m->triangles(), (std::vector<uint32_t>{0, 1, 4, 1, 5, 4, 1, 2, 5, 2, 6, 5, 2, 3, 6, 3, 7, 6}));
    ExpectFacingTheCamera(m);
}

// The two builders number their vertices differently, one from the bottom right upwards and the
// other from the top left downwards, so each has its own expected lists. What agrees is the
// position of the cuts and the texture found there.
TEST_F(SlicedBackgroundTest, VerticalAndTopDownBuildTheSameSurface) {
    // A bar 1 wide and 10 high, a 64 x 128 texture: c = 0.2, the ends are 0.04 of the quad high.
    GameObject* v = Bar({1, 10, 1}, 64, 128);
    v->AddComponent<MUI_setup_SliceSides_Vertical>();
    GameObject* t = Bar({1, 10, 1}, 64, 128);
    t->AddComponent<MUI_setup_SliceTopDown>();
    RunFrames(1);
    Mesh* mv = MeshOf(v);
    Mesh* mt = MeshOf(t);
    ExpectNear(Ys(mv), {-0.5f, -0.46f, 0.46f, 0.5f, -0.5f, -0.46f, 0.46f, 0.5f});
    ExpectNear(Xs(mv), {0.5f, 0.5f, 0.5f, 0.5f, -0.5f, -0.5f, -0.5f, -0.5f});
    ExpectNear(Ys(mt), {0.5f, 0.46f, -0.46f, -0.5f, 0.5f, 0.46f, -0.46f, -0.5f});
    ExpectNear(Xs(mt), {-0.5f, -0.5f, -0.5f, -0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    // Vertex 1 is the lower cut on the right edge here and the upper cut on the left edge in the
    // other mesh. Both lie 0.2 of the texture away from its nearer end, hence v = 0.2 and v = 0.8.
    EXPECT_NEAR(mv->uv()[1].y, 0.2f, 1e-6f);
    EXPECT_NEAR(mv->uv()[1].x, 1.0f, 1e-6f);
    EXPECT_NEAR(mt->uv()[1].y, 0.8f, 1e-6f);
    EXPECT_NEAR(mt->uv()[1].x, 0.0f, 1e-6f);
    EXPECT_EQ(mv->triangles(), (std::vector<uint32_t>{4, 1, 0, 5, 1, 4, 6, 2, 5, 2, 1, 5, 6, 3, 2, 7, 3, 6}));
    EXPECT_EQ(mt->triangles(), (std::vector<uint32_t>{0, 4, 1, 4, 5, 1, 1, 5, 2, 2, 5, 6, 2, 6, 3, 3, 6, 7}));
    ExpectFacingTheCamera(mt);
}

TEST_F(SlicedBackgroundTest, MissingPartsAreReportedAndNothingIsBuilt) {
    // The capture must exist before the frame in which the builders run, or their errors would be
    // missed.
    LogCapture log;
    auto* bare = GameObject::Create("Bare");
    bare->AddComponent<MUI_setup_SliceCorners>();
    GameObject* noMat = Bar({2, 1, 1}, 1, 1, false);
    noMat->SetName("NoMat");
    // The mesh pointer is kept to show that a builder which gives up does not swap in a new mesh.
    const Mesh* before = MeshOf(noMat);
    noMat->AddComponent<MUI_setup_SliceSides>();
    noMat->AddComponent<MUI_setup_SliceTopDown>();
    RunFrames(1);
    EXPECT_TRUE(log.ContainsError("MeshFilter not found!"));
    EXPECT_TRUE(log.ContainsError("Missing material on obj: "));
    EXPECT_EQ(log.Count("Missing material on obj: "), 1);  // the top-down builder only gives up
    EXPECT_EQ(MeshOf(noMat), before);
}

// The item is 1 high and centred at -1.5, so it ends at -2. The background grows by 1.2 to end at
// -2.2, and its centre moves down by half of that, 0.6, which keeps the upper edge at 1.
TEST_F(SlicedBackgroundTest, ABackgroundGrowsDownToCoverItsContentAndShrinksBack) {
    auto* panel = GameObject::Create("Panel");
    GameObject* bkg = Bar({4, 2, 1}, 8, 8);  // lower edge at y = -1
    bkg->transform()->SetParent(panel->transform());
    GameObject* content = GameObject::Create("Content", panel->transform());
    GameObject* item = GameObject::Create("Item", content->transform());
    Quad(item, 1, 1);
    item->transform()->SetLocalPosition({0, -1.5f, 0});  // reaches 1 unit below the background
    GameObject* off = GameObject::Create("Off", content->transform());
    // A disabled renderer and an inactive object must both be left out of the measurement. Either
    // of them reaches down to -9.5 and would make the background far taller than 3.2.
    Quad(off, 1, 1)->SetEnabled(false);
    off->transform()->SetLocalPosition({0, -9, 0});
    GameObject* hidden = GameObject::Create("Hidden", content->transform());
    Quad(hidden, 1, 1);
    hidden->transform()->SetLocalPosition({0, -9, 0});
    hidden->SetActive(false);
    auto* ext = bkg->AddComponent<ExtendBackgroundSize>();
    ext->includeObjects = {content};
    RunFrames(1);
    EXPECT_NEAR(bkg->transform()->localScale().y, 3.2f, 1e-4f);  // grew by 1.2
    EXPECT_NEAR(bkg->transform()->localPosition().y, -0.6f, 1e-4f);
    EXPECT_NEAR(bkg->GetComponent<MeshRenderer>()->bounds().max().y, 1.0f, 1e-4f);  // the top edge stays
    item->transform()->SetLocalPosition({0, 0.2f, 0});  // content ends 0.3 above the lower edge
    ext->CalculateSize();
    // The height returns to the original 2 and no further, although the item would fit in less.
    // The fit therefore starts from the designed size, not from the size the last call left
    // behind.
    EXPECT_NEAR(bkg->transform()->localScale().y, 2.0f, 1e-4f);
    EXPECT_NEAR(bkg->transform()->localPosition().y, 0.0f, 1e-4f);
}

// A fit requested while the panel is inactive is kept in the calculate flag and made up for in a
// frame after the panel is shown.
TEST_F(SlicedBackgroundTest, AnInactiveBackgroundFitsOnceItIsShown) {
    auto* panel = GameObject::Create("Panel");
    GameObject* bkg = Bar({4, 2, 1}, 8, 8);
    bkg->transform()->SetParent(panel->transform());
    GameObject* item = GameObject::Create("Item", panel->transform());
    Quad(item, 1, 1);
    item->transform()->SetLocalPosition({0, -1.5f, 0});
    auto* ext = bkg->AddComponent<ExtendBackgroundSize>();
    ext->includeObjects = {item};
    RunFrames(1);
    panel->SetActive(false);
    ext->CalculateSize();
    EXPECT_TRUE(ext->calculate);  // tried again later
    // Moving the item after the request shows that the delayed fit measures the content as it is
    // then. The item now ends at -3, 2 units below the edge, and the height becomes 2 + 2.2 = 4.2;
    // the old position would have given 3.2.
    item->transform()->SetLocalPosition({0, -2.5f, 0});
    panel->SetActive(true);
    RunFrames(1);
    EXPECT_FALSE(ext->calculate);
    EXPECT_NEAR(bkg->transform()->localScale().y, 4.2f, 1e-4f);
}

}  // namespace
