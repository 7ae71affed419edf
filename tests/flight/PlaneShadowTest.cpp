// The ground shadow of the flown aircraft: placed ahead on the ground, narrowed by bank, gone over nothing.
#include "FlightTestSupport.h"
#include "engine/render/MeshRenderer.h"
#include "flight/aircraft/PlaneShadow.h"

using namespace eng;

namespace {

// Drives one shadow object by hand under a helicopter and reads back its renderer, position and
// width. MakeShadow sets the object's width before adding the shadow component, which keeps it as
// scaleX. The shadow follows the plane given to steering, so SetPlane comes before any visible
// result.
class PlaneShadowTest : public FlightTest {
protected:
    PlaneShadow* MakeShadow(float width) {
        GameObject* go = GameObject::Create("Shadow");
        go->AddComponent<MeshRenderer>();
        go->transform()->SetLocalScale({width, 1, 1});
        return go->AddComponent<PlaneShadow>();
    }
};

TEST_F(PlaneShadowTest, LiesOnTheGroundAheadAndNarrowsWithBank) {
    Ground(0);
    PlaneShadow* s = MakeShadow(8);
    auto* r = s->GetComponent<Renderer>();
    RunFrames(1);
    EXPECT_FALSE(r->enabled()) << "no flown aircraft";
    EXPECT_EQ(s->scaleX, 8);

    Helicopter* h = MakeHeli({0, 60, 0});
    steering->SetPlane(h);
    struct Case {
        float bank;
        float width;
    };
    // Width falls in a straight line with bank, whichever side: 8 x (1 - 45/90) = 4, where a
    // cosine would give about 5.7.
    const Case cases[] = {{0, 8}, {45, 4}, {-45, 4}, {90, 0}};
    for (const Case& k : cases) {
        h->transform()->SetPositionAndRotation({0, 60, 0}, Quaternion::Euler(0, 0, k.bank));
        // Called directly instead of running a frame, so the helicopter stays exactly where the
        // case put it.
        s->LateUpdate();
        EXPECT_TRUE(r->enabled());
        EXPECT_NEAR(s->transform()->localScale().x, k.width, 1e-3f) << "bank " << k.bank;
        const Vector3 ahead = h->transform()->position() + h->transform()->forward() * 10;
        EXPECT_NEAR(s->transform()->position().y, 1, 1e-3f) << "raised 1 m above the ground";
        EXPECT_NEAR(s->transform()->position().x, ahead.x, 1e-3f);
        EXPECT_NEAR(s->transform()->position().z, ahead.z, 1e-3f);
    }
    EXPECT_EQ(s->lastPlane.get(), h);

    h->transform()->SetPosition({5000, 60, 0});
    s->LateUpdate();
    EXPECT_FALSE(r->enabled()) << "beyond the ground the shadow disappears";
    h->transform()->SetPosition({0, 160, 0});
    s->LateUpdate();
    EXPECT_FALSE(r->enabled()) << "more than 100 m above the ground";
}

}  // namespace
