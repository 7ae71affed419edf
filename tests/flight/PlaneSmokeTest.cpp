// Damage smoke: two stages that each start once, mirrored to the other side for the second, and the
// detach that leaves the smoke in the world when the aircraft goes.
#include "FlightTestSupport.h"
#include "combat/effects/FX_Effect.h"
#include "engine/io/Resources.h"
#include "flight/aircraft/PlaneSmoke.h"

using namespace eng;

namespace {

// Builds an airplane with a smoke emitter as its child and takes it through both damage stages and
// a crash. Smoke on the aircraft starts the first effect, and Smoke2 on the emitter starts the
// second. The emitter reaches its aircraft through a->smoke, which must be set before either stage
// can be tested.
class PlaneSmokeTest : public FlightTest {
protected:
    void SetUp() override {
        FlightTest::SetUp();
        Resources::SetRoot(ZEL_RESOURCE_DIR);  // the effect pool's smoke templates
    }
    Airplane* PlaneWithSmoke(bool bomber) {
        using nlohmann::json;
        json smoke = {{"type", "PlaneSmoke"}, {"bomber", bomber}, {"ready", true}};
        GameObject* go = Build({{"name", "plane"},
                                {"position", {0, 500, 0}},
                                {"components", json::array({json{{"type", "Airplane"}}, json{{"type", "Hull"}}})},
                                {"children", json::array({json{{"name", "Smoke"},
                                                               {"position", {2, 0, -1}},
                                                               {"components", json::array({smoke})}}})}});
        return go->GetComponent<Airplane>();
    }
};

TEST_F(PlaneSmokeTest, EachStageStartsOnceAndTheSecondComesFromTheOtherSide) {
    Airplane* a = PlaneWithSmoke(false);
    ASSERT_TRUE(a->smoke) << "the emitter registers with its aircraft";
    PlaneSmoke* s = a->smoke.get();
    RunFrames(1);
    a->Smoke();
    ASSERT_TRUE(s->fx1);
    // The effect hangs on the aircraft, not on the emitter. The emitter's later move from x 2 to
    // -2 therefore leaves the first smoke in place.
    EXPECT_EQ(s->fx1->transform()->parent(), s->transform()->parent()) << "the smoke moves with the aircraft";
    FX_Effect* first = s->fx1.get();
    a->Smoke();
    EXPECT_EQ(s->fx1.get(), first) << "no second effect";
    const float x = s->transform()->localPosition().x;
    s->Smoke2();
    ASSERT_TRUE(s->fx2);
    EXPECT_EQ(s->transform()->localPosition().x, -x) << "the dying smoke comes from the other side";
    s->Smoke2();
    EXPECT_EQ(s->transform()->localPosition().x, -x) << "mirrored only once";
}

TEST_F(PlaneSmokeTest, ACrashLeavesTheSmokeBehindForTwoSeconds) {
    Airplane* a = PlaneWithSmoke(true);
    // Handles rather than raw pointers, because they turn false once their object is destroyed and
    // the checks below rely on that.
    Handle<PlaneSmoke> s = a->smoke;
    RunFrames(1);
    a->Smoke();
    s->Smoke2();
    ASSERT_TRUE(s->fx1 && s->fx2);
    Handle<FX_Effect> fx1 = s->fx1;
    Handle<GameObject> plane(a->gameObject());
    a->Bum(nullptr);
    RunFrames(1);
    EXPECT_FALSE(plane) << "the crash removes the aircraft";
    ASSERT_TRUE(s) << "the emitter stays in the world";
    EXPECT_EQ(s->transform()->parent(), nullptr);
    EXPECT_FALSE(fx1->Hidden());
    // About 2.2 s at 60 frames a second, just past the 2 s the emitter may live on.
    RunFrames(130);
    EXPECT_FALSE(s) << "removed after 2 s";
    EXPECT_TRUE(!fx1 || fx1->Hidden());
}

}  // namespace
