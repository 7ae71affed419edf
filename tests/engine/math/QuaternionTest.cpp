/*
 * Fixes the sign, order and storage conventions of rotations, vectors and matrices. Axes are
 * left-handed with +z forward, angles are in degrees unless a call takes radians, and products
 * apply their right operand first. Many tests rotate or transform known vectors and compare the
 * results by distance, so they do not depend on how a rotation is stored. Others convert to Euler
 * angles or a matrix and back, and expect the same rotation.
 */
#include <gtest/gtest.h>

#include "engine/math/Matrix4x4.h"

using namespace eng;

namespace {
::testing::AssertionResult Near(Vector3 a, Vector3 b, float tol = 1e-4f) {
    // The tolerance is the length of the difference, not a limit per component. Returning an
    // AssertionResult lets EXPECT_TRUE print both vectors on failure.
    if ((a - b).magnitude() <= tol) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", "
                                         << b.y << ", " << b.z << ")";
}
} // namespace

TEST(Quaternion, BasisSigns) {
    struct Case { Vector3 euler, v, expected; };
    const Case cases[] = {
        {{0, 90, 0}, Vector3::forward, Vector3::right},
        {{0, -90, 0}, Vector3::forward, Vector3::left},
        {{0, 90, 0}, Vector3::right, Vector3::back},
        {{0, 180, 0}, Vector3::forward, Vector3::back},
        {{90, 0, 0}, Vector3::forward, Vector3::down},
        {{90, 0, 0}, Vector3::up, Vector3::forward},
        {{-90, 0, 0}, Vector3::forward, Vector3::up},
        {{0, 0, 90}, Vector3::right, Vector3::up},
        {{0, 0, 90}, Vector3::up, Vector3::left},
        // Roll first, then pitch, then yaw.
        {{90, 90, 0}, Vector3::forward, Vector3::down},
        {{0, 90, 90}, Vector3::right, Vector3::up},
        {{90, 0, 90}, Vector3::right, Vector3::forward},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.v, c.expected))
            << "Euler(" << c.euler.x << ", " << c.euler.y << ", " << c.euler.z << ")";
        // The matrix of the same rotation agrees.
        EXPECT_TRUE(Near(Matrix4x4::Rotate(Quaternion::Euler(c.euler)).MultiplyVector(c.v), c.expected));
    }
}

TEST(Quaternion, EulerIsYawPitchRollAndProductAppliesRightFirst) {
    // Yaw stands leftmost and roll rightmost, so roll acts on a vector first. Swapping the factors
    // would give a different rotation, as the yaw and pitch checks below show.
    const Quaternion composed =
        Quaternion::AngleAxis(40, Vector3::up) * Quaternion::AngleAxis(30, Vector3::right) * Quaternion::AngleAxis(50, Vector3::forward);
    EXPECT_EQ(Quaternion::Euler(30, 40, 50), composed);

    const Quaternion yaw = Quaternion::Euler(0, 90, 0), pitch = Quaternion::Euler(90, 0, 0);
    EXPECT_TRUE(Near((yaw * pitch) * Vector3::up, Vector3::right));   // pitch first: up -> forward -> right
    EXPECT_TRUE(Near((pitch * yaw) * Vector3::up, Vector3::forward)); // yaw first leaves up alone
    const Vector3 v{0.3f, -1.2f, 2.5f};
    EXPECT_TRUE(Near((yaw * pitch) * v, yaw * (pitch * v)));
    EXPECT_TRUE(Near(Quaternion::Inverse(composed) * (composed * v), v));
}

TEST(Quaternion, EulerAnglesReadBackIn0To360) {
    struct Case { Vector3 in, expected; };
    // Read-back values are wrapped into 0 to 360: -30 returns as 330, 370 as 10, and 735 as 15.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{-30, 0, 0}, {330, 0, 0}},
        {{10, -20, 370}, {10, 340, 10}},
        {{45, 135, -60}, {45, 135, 300}},
        {{0, 720 + 15, 0}, {0, 15, 0}},
        {{100, 0, 0}, {80, 180, 180}},   // past vertical reads back as the equivalent triple
        {{89.5f, 10, 20}, {89.5f, 10, 20}},
    };
    for (const Case& c : cases) {
        Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
            // DeltaAngle compares around the circle, so a reading of 359.99 still matches an
            // expected 0, which a plain difference would reject.
            EXPECT_NEAR(std::fabs(Mathf::DeltaAngle(e[i], c.expected[i])), 0.0f, 0.02f)
                << "axis " << i << " of (" << c.in.x << ", " << c.in.y << ", " << c.in.z << ")";
        }
    }
    // Straight up/down: yaw and roll share an axis, but the rotation survives the round trip.
    for (Vector3 in : {Vector3(90, 30, 0), Vector3(-90, 10, 25), Vector3(90, 0, 40)}) {
        Quaternion q = Quaternion::Euler(in);
        // Only the rotation is compared here, because at a pitch of 90 or -90 different yaw and
        // roll pairs describe the same one.
        EXPECT_EQ(Quaternion::Euler(q.eulerAngles()), q);
    }
    // A spread of arbitrary rotations round-trips.
    for (int i = 0; i < 50; ++i) {
        Quaternion q = Quaternion::Euler(i * 37.0f - 400, i * 53.0f, i * -71.0f + 13);
        // For i = 1 the angles -363, 53, -58 read back as 357, 53, 302. A roll that differs by 360
        // degrees builds the negated quaternion, which is the same rotation, so this comparison
        // needs == to accept both signs.
        EXPECT_EQ(Quaternion::Euler(q.eulerAngles()), q) << i;
    }
}

TEST(Quaternion, LookRotation) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::forward), Quaternion::identity);
    // A zero direction has no heading and falls back to identity.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
    EXPECT_EQ(Quaternion::LookRotation(Vector3::right), Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(Quaternion::LookRotation(Vector3::down), Quaternion::Euler(90, 0, 0));

    const Vector3 dir = Vector3(1, 2, -3).normalized();
    const Quaternion q = Quaternion::LookRotation(dir, Vector3::up);
    EXPECT_TRUE(Near(q * Vector3::forward, dir));
    // The up hint is not perpendicular to dir, so the resulting up axis is the hint tilted until
    // it is. The next two checks keep it on the upper side and the right axis level.
    EXPECT_NEAR(Vector3::Dot(q * Vector3::up, dir), 0.0f, 1e-5f);
    EXPECT_GT((q * Vector3::up).y, 0.0f);
    EXPECT_NEAR((q * Vector3::right).y, 0.0f, 1e-5f); // no roll against world up

    // Forward parallel to up still turns +z onto forward.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::up) * Vector3::forward, Vector3::up));
    // A custom up rolls the frame.
    EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::forward, Vector3::right) * Vector3::up, Vector3::right));
}

TEST(Quaternion, FromToAngleAxisAndInterpolation) {
    // The last two pairs point in opposite directions. Their cross product is zero and gives no
    // axis, and many half turns would do, so the test checks where the vector lands and not which
    // rotation was chosen. Lengths are ignored by normalizing both sides.
    const Vector3 pairs[][2] = {{Vector3::forward, Vector3::right}, {Vector3(1, 2, 3), Vector3(-3, 0.5f, 2)},
                                {Vector3::up, Vector3::down}, {Vector3::forward, Vector3::back}};
    for (const auto& p : pairs)
        EXPECT_TRUE(Near(Quaternion::FromToRotation(p[0], p[1]) * p[0].normalized(), p[1].normalized()));

    float angle;
    Vector3 axis;
    // The axis has length 2 on purpose: it must be normalized on the way in, and it reads back as
    // a unit vector.
    Quaternion::AngleAxis(70, Vector3(0, 2, 0)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70.0f, 1e-3f);
    EXPECT_TRUE(Near(axis, Vector3::up));

    const Quaternion a = Quaternion::identity, b = Quaternion::Euler(0, 90, 0);
    EXPECT_EQ(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    EXPECT_EQ(Quaternion::Slerp(a, b, 2.0f), b);                          // clamped
    // Past 1 the turn continues at the same rate, so 2 * 90 gives 180 degrees.
    EXPECT_EQ(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0));
    EXPECT_EQ(Quaternion::Lerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(b, Quaternion(-b.x, -b.y, -b.z, -b.w)), 0.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 30)), 30.0f, 1e-2f);
    // The limit of 120 exceeds the 90 degrees between a and b, so the result stops at b.
    EXPECT_EQ(Quaternion::RotateTowards(a, b, 120), b);
    // Slerp takes the short way even when the target is given as its negative.
    Quaternion nb(-b.x, -b.y, -b.z, -b.w);
    // Without flipping the sign of one end, the path to nb would be the 270 degree turn the other
    // way, and its midpoint would be a yaw of -135 instead of 45.
    EXPECT_EQ(Quaternion::Slerp(a, nb, 0.5f), Quaternion::Euler(0, 45, 0));
}

TEST(Vector3, AnglesAndNormalize) {
    // Vectors this short normalize to zero rather than to a direction made mostly of rounding
    // error.
    EXPECT_EQ(Vector3(1e-6f, 0, 0).normalized(), Vector3::zero);
    EXPECT_NEAR(Vector3(0, 3, 4).normalized().magnitude(), 1.0f, 1e-6f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f, 1e-3f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0f, 1e-3f);
    EXPECT_NEAR(Vector3::Angle(Vector3::forward, Vector3::back), 180.0f, 1e-3f);
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane(Vector3(1, 2, 3), Vector3::up), Vector3(1, 0, 3)));
    EXPECT_TRUE(Near(Vector3::Reflect(Vector3(1, -1, 0), Vector3::up), Vector3(1, 1, 0)));
    // Direction and length are blended separately: halfway between forward and right is 45
    // degrees, and halfway between lengths 1 and 3 is 2.
    EXPECT_TRUE(Near(Vector3::Slerp(Vector3::forward, Vector3::right * 3, 0.5f),
                     Vector3(1, 0, 1).normalized() * 2));
    // This limit is in radians, unlike the quaternion version, which takes degrees. The final 0
    // allows no change of length.
    EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::forward, Vector3::right, 45 * Mathf::Deg2Rad, 0),
                     Vector3(1, 0, 1).normalized()));
}

TEST(Matrix4x4, TRSMatchesQuaternionAndInverts) {
    const Vector3 pos{1, -2, 30};
    const Quaternion rot = Quaternion::Euler(20, -130, 45);
    const Vector3 scale{2, 0.5f, 3};
    const Matrix4x4 m = Matrix4x4::TRS(pos, rot, scale);
    for (Vector3 p : {Vector3::zero, Vector3(1, 2, 3), Vector3(-5, 0.25f, 7)}) {
        // The expected value spells out the order: scale first, then rotate, then translate.
        // MultiplyVector below leaves out the translation, as suits directions.
        EXPECT_TRUE(Near(m.MultiplyPoint(p), pos + rot * Vector3::Scale(scale, p)));
        EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), pos + rot * Vector3::Scale(scale, p)));
        EXPECT_TRUE(Near(m.MultiplyVector(p), rot * Vector3::Scale(scale, p)));
        EXPECT_TRUE(Near(m.inverse().MultiplyPoint(m.MultiplyPoint(p)), p));
    }
    const Matrix4x4 id = m * m.inverse();
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(id.m[i], Matrix4x4::identity.m[i], 1e-5f) << i;
    // The scale has to be divided out of the columns before the rotation can be read. All three
    // factors are positive here, so no mirroring confuses the result.
    EXPECT_EQ(m.rotation(), rot);
    EXPECT_TRUE(Near(m.lossyScale(), scale));
    EXPECT_TRUE(m.ValidTRS());
    EXPECT_EQ(m.GetColumn(3), Vector4(pos, 1));
    EXPECT_EQ(m.transpose().GetRow(3), m.GetColumn(3));
    // Column-major storage: translation sits in m[12..14].
    EXPECT_EQ(Vector3(m.m[12], m.m[13], m.m[14]), pos);

    Matrix4x4 shear = Matrix4x4::identity;
    // This makes the second column (0.5, 1, 0), which is no longer perpendicular to the first, so
    // no rotation and scale can produce the matrix.
    shear(0, 1) = 0.5f;
    EXPECT_FALSE(shear.ValidTRS());
    // Scaling y by 0 flattens space and cannot be undone, and the inverse reports that as the zero
    // matrix.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero);
}

TEST(Matrix4x4, ProjectionsLookDownPlusZ) {
    const Matrix4x4 p = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.5f, 1000);
    // MultiplyPoint divides by w, so depth runs from -1 at the near plane to 1 at the far plane.
    EXPECT_NEAR(p.MultiplyPoint({0, 0, 0.5f}).z, -1.0f, 1e-5f);
    EXPECT_NEAR(p.MultiplyPoint({0, 0, 1000}).z, 1.0f, 1e-4f);
    EXPECT_GT((p * Vector4(0, 0, 10, 1)).w, 0.0f); // in front of the camera
    EXPECT_LT((p * Vector4(0, 0, -10, 1)).w, 0.0f);
    // The 60 degrees are the full vertical angle, so the half angle gives the top edge: at depth
    // 10 it lies at about 5.77. The right edge is that height times the aspect ratio 16 / 9, about
    // 10.26.
    const float t = std::tan(30 * Mathf::Deg2Rad);
    EXPECT_NEAR(p.MultiplyPoint({0, t * 10, 10}).y, 1.0f, 1e-5f);                 // top edge of the view
    EXPECT_NEAR(p.MultiplyPoint({t * 10 * 16 / 9, 0, 10}).x, 1.0f, 1e-5f);       // right edge

    const Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 2, 1, 101);
    // Opposite corners of the view box must land on opposite corners of the -1 to 1 cube, which
    // checks the scale and offset of each axis.
    EXPECT_TRUE(Near(o.MultiplyPoint({4, 2, 101}), Vector3(1, 1, 1)));
    EXPECT_TRUE(Near(o.MultiplyPoint({-4, -2, 1}), Vector3(-1, -1, -1)));
}
