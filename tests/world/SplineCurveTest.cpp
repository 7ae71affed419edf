// The road's centre line: Bezier ends, sector counts, corner tangents and straightened bridge spans.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/GameObject.h"
#include "SceneTestSupport.h"
#include "world/roads/SplineCurve.h"

using namespace eng;

namespace {

// Feeds point lists to CalculateSpline and checks what it stores (pos, dir and par) and what
// GetPoint, GetDirection, GetRight and Sectors then derive from it. MakeBridge works on a curve
// already calculated and changes its tangents in place. Most expected values follow from simple
// chords that can be worked out by hand.
class SplineCurveTest : public SceneTest {
protected:
    SplineCurve* Curve(const std::vector<Vector3>& pts) {
        auto* c = GameObject::Create("road")->AddComponent<SplineCurve>();
        c->CalculateSpline(pts);
        return c;
    }
};

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(SplineCurveTest, SectorsGrowWithChordLengthAndStayBelowTwentyThree) {
    const std::pair<float, int> table[] = {{50, 0},   {59, 0},   {60, 1},    {100, 1},   {200, 3},  {500, 6},
                                           {1000, 9}, {2000, 13}, {3000, 16}, {5000, 18}, {10000, 20}};
    for (auto [len, sectors] : table) {
        // The ends are given heights 5 and 7, yet the stored points have y 0: the curve is flat,
        // and height plays no part in the sector count.
        SplineCurve* c = Curve({{0, 5, 0}, {len, 7, 0}});
        EXPECT_EQ(c->Sectors(0), sectors) << len;
        EXPECT_EQ(c->par[1], c->par[0]);
        EXPECT_EQ(c->pos[1].y, 0);
    }
    // Chords of 100, 500 and 1000 m give 1 + 6 + 9 sectors.
    EXPECT_EQ(Curve({{0, 0, 0}, {100, 0, 0}, {600, 0, 0}, {1600, 0, 0}})->SectorsNum(), 16);
}

TEST_F(SplineCurveTest, TwoPointsMakeAStraightSegmentWithExactEnds) {
    // The chord is (300, 0, 400), 500 long, so its direction is (0.6, 0, 0.8) and its right side
    // (0.8, 0, -0.6).
    SplineCurve* c = Curve({{10, 0, 20}, {310, 0, 420}});
    EXPECT_EQ(c->SegmentsNum(), 1);
    EXPECT_EQ(c->GetPoint(0, 0), Vector3(10, 0, 20));
    EXPECT_EQ(c->GetPoint(0, 1), Vector3(310, 0, 420));
    ExpectNear(c->GetPoint(0, 0.5f), Vector3(160, 0, 220));
    ExpectNear(c->GetDirection(0, 0.3f), Vector3(0.6f, 0, 0.8f));
    ExpectNear(c->GetRight(0, 0.3f), Vector3(0.8f, 0, -0.6f));
    ExpectNear(c->GetPoint(0, 2), Vector3(310, 0, 420));  // t is clamped
}

TEST_F(SplineCurveTest, CornerTangentBisectsAndCoincidentPointsGiveZero) {
    SplineCurve* c = Curve({{0, 0, 0}, {100, 0, 0}, {100, 0, 100}});
    // The curve arrives along +x and leaves along +z, so the tangent lies halfway between.
    ExpectNear(c->dir[1], Vector3(std::sqrt(0.5f), 0, std::sqrt(0.5f)));
    SplineCurve* z = Curve({{5, 0, 5}, {5, 0, 5}});
    EXPECT_EQ(z->par[0], Vector2(0, 0));
    EXPECT_EQ(z->Sectors(0), 0);
    // A chord of no length has no direction; the result must be zero, not the NaN of a division by
    // zero.
    EXPECT_EQ(z->GetDirection(0, 0.5f), Vector3::zero);
    // Both turns keep y. A vector along +x goes to +z on the left turn and to -z on the right one.
    EXPECT_EQ(SplineCurve::Rotate90L(Vector3(1, 2, 0)), Vector3(0, 2, 1));
    EXPECT_EQ(SplineCurve::Rotate90R(Vector3(1, 2, 0)), Vector3(0, 2, -1));
}

TEST_F(SplineCurveTest, MakeBridgeStraightensOneSegmentOnly) {
    SplineCurve* c = Curve({{0, 0, 0}, {200, 0, 100}, {400, 0, 0}, {600, 0, 150}, {800, 0, 0}});
    // This has to be a copy, as MakeBridge overwrites dir.
    const auto before = c->dir;
    c->MakeBridge(2);
    EXPECT_EQ(c->dir[0], before[0]);
    EXPECT_EQ(c->dir[1], before[1]);
    EXPECT_EQ(c->dir[4], before[4]);
    EXPECT_NE(c->dir[2], before[2]);
    // On a straight span the middle is the mean of its ends, here (500, 0, 75).
    ExpectNear(c->GetPoint(2, 0.5f), (c->pos[2] + c->pos[3]) * 0.5f);
}

}  // namespace
