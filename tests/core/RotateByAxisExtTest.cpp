// A list of transforms spun about their own axis at one speed drawn at start.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <set>

#include "core/motion/RotateByAxisExt.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "support/SceneTestSupport.h"

using namespace eng;

namespace {

// Builds fans from JSON as scene data would, naming the blades in "objects" so that the loader has
// to resolve them to the child transforms.
class RotateByAxisExtTest : public SceneTest {
protected:
    // Scene data: the component on "fan", spinning its two blades (tilted differently) but not itself.
    static GameObject* Fan(int axis, float speedMin, float speedMax) {
        const nlohmann::json node = {
            {"name", "fan"},
            {"components",
             {{{"type", "RotateByAxisExt"},
               {"axis", axis},
               {"speedMin", speedMin},
               {"speedMax", speedMax},
               {"objects", {"blade1", "blade2"}}}}},
            {"children",
             {{{"name", "blade1"}, {"rotation", {30, 0, 0}}}, {{"name", "blade2"}, {"rotation", {0, 60, 45}}}}}};
        return TemplateLoader::Build(node, nullptr, "test");
    }
};

TEST_F(RotateByAxisExtTest, SpinsEachListedTransformAboutItsOwnAxis) {
    struct Case {
        const char* what;
        int axis;
        Vector3 local;  // zero: no turn
    };
    const Case cases[] = {
        {"X", 0, {1, 0, 0}},
        {"Y", 1, {0, 1, 0}},
        {"Z", 2, {0, 0, 1}},
        {"any other value turns nothing", 3, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Equal limits pin the drawn speed at 45 degrees a second, so 60 frames, one second, give
        // a turn of 45 degrees.
        GameObject* fan = Fan(c.axis, 45, 45);
        auto* r = fan->GetComponent<RotateByAxisExt>();
        ASSERT_EQ(r->objects.size(), 2u);
        Transform* blades[] = {fan->transform()->Find("blade1"), fan->transform()->Find("blade2")};
        const Quaternion start[] = {blades[0]->localRotation(), blades[1]->localRotation()};
        // Tilted and unequal starting rotations matter: from an untilted start, a turn about the
        // parent's axis would look the same as one about the blade's own.
        ASSERT_NE(start[0], Quaternion::identity);
        ASSERT_NE(start[1], start[0]);
        RunFrames(60);
        EXPECT_FLOAT_EQ(r->speed, 45);
        for (int i = 0; i < 2; ++i) {
            SCOPED_TRACE(i);
            // Multiplying on the right turns about the blade's own axis; the other order would
            // turn about the parent's.
            const Quaternion expected =
                c.local == Vector3(0, 0, 0) ? start[i] : start[i] * Quaternion::AngleAxis(45, c.local);
            // Sixty small steps add up rounding errors, so the angle is compared with a tolerance.
            EXPECT_LT(Quaternion::Angle(blades[i]->localRotation(), expected), 0.05f);
        }
        EXPECT_EQ(fan->transform()->localRotation(), Quaternion::identity) << "only the listed transforms turn";
        // Removes this fan before the next case builds another under the same name.
        Object::Destroy(fan);
        RunFrames(1);
    }
}

TEST_F(RotateByAxisExtTest, TheSpeedIsOneDrawOfTheGlobalGeneratorAtStart) {
    Random::InitState(7);
    const float expected = Random::Range(10.0f, 20.0f);
    // The same seed again, because working out the expected value has used up the first draw.
    Random::InitState(7);
    GameObject* fan = Fan(2, 10, 20);
    auto* r = fan->GetComponent<RotateByAxisExt>();
    // Speed stays 0 until the first frame, so building the fan must not touch the generator
    // either.
    EXPECT_EQ(r->speed, 0) << "not drawn at creation";
    RunFrames(1);
    EXPECT_FLOAT_EQ(r->speed, expected);
    const float after = r->speed;
    RunFrames(5);
    EXPECT_EQ(r->speed, after) << "drawn once";

    // Many fans: every speed within [speedMin, speedMax], and not all alike.
    std::vector<RotateByAxisExt*> fans;
    for (int i = 0; i < 30; ++i) fans.push_back(Fan(2, 10, 20)->GetComponent<RotateByAxisExt>());
    RunFrames(1);
    std::set<float> speeds;
    for (auto* f : fans) {
        EXPECT_GE(f->speed, 10);
        EXPECT_LE(f->speed, 20);
        speeds.insert(f->speed);
    }
    // The set holds distinct speeds; asking for more than 20 of 30 leaves room for a few equal
    // draws.
    EXPECT_GT(speeds.size(), 20u);
}

TEST_F(RotateByAxisExtTest, AListedTransformThatIsGoneIsSkipped) {
    GameObject* fan = Fan(2, 90, 90);
    Transform* blade1 = fan->transform()->Find("blade1");
    const Quaternion start = blade1->localRotation();
    // Destroyed before the first frame, so the component meets the missing entry from the start.
    // The remaining blade must still make its full 90 degrees in one second.
    Object::Destroy(fan->transform()->Find("blade2")->gameObject());
    RunFrames(60);
    EXPECT_LT(Quaternion::Angle(blade1->localRotation(), start * Quaternion::AngleAxis(90, {0, 0, 1})), 0.05f);
}

}  // namespace
