// Bridges: the nearest whole number of stretched deck segments, the target segment, the level deck,
// and the shared destroyed counter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "SceneTestSupport.h"
#include "engine/scene/Reflect.h"
#include "world/roads/Bridge.h"

using namespace eng;

// Records the hull messages a deck segment receives.
class HullMessages : public Component {
    ZEL_COMPONENT(HullMessages, Component)
public:
    // -1 means that no such message has come. The objective is kept as an int so that "never told"
    // differs from "told false".
    int party = -1;
    int objective = -1;
    bool callback = false;
    void SetParty(int p) { party = p; }
    void SetObjective(bool o) { objective = o; }
    // Records only whether the segment was handed a live object to report its destruction to.
    void SetDestroyCallback(Handle<GameObject> g) { callback = g.get() != nullptr; }
};

// Messages are sent by name, so these strings have to match the ones the bridge sends.
ZEL_REGISTER(HullMessages) {
    r.Message("SetParty", &HullMessages::SetParty);
    r.Message("SetObjective", &HullMessages::SetObjective);
    r.Message("SetDestroyCallback", &HullMessages::SetDestroyCallback);
}

namespace {

class BridgeTest : public SceneTest {
protected:
    // These statics are shared by all bridges and would otherwise carry one test's side, objective
    // or count into the next.
    void TearDown() override {
        Bridge::count = 0;
        Bridge::party = eParty::none;
        Bridge::isObjective = false;
        SceneTest::TearDown();
    }
    // A bridge template in the scene: a 10 m deck segment (a cube stretched along z) and a cap.
    static Bridge* MakeBridge() {
        GameObject* root = GameObject::Create("bridge");
        auto* b = root->AddComponent<Bridge>();
        GameObject* deck = GameObject::Create("deck", root->transform());
        // The unit cube takes its size from the scale set below, so the z scale is also the
        // segment's length in metres.
        deck->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::CreateCube());
        deck->AddComponent<MeshRenderer>();
        deck->AddComponent<HullMessages>();
        deck->transform()->SetLocalScale(Vector3(8, 1, 10));
        // The cap gets no renderer and no HullMessages, which keeps it out of Decks and out of the
        // message checks.
        GameObject* cap = GameObject::Create("cap", root->transform());
        b->prefab = Handle<GameObject>(deck);
        b->prefabEnd = Handle<GameObject>(cap);
        return b;
    }
    // Counts direct children that have a renderer, the template's own deck included.
    static int Decks(Bridge* b) {
        int n = 0;
        for (Transform* c : b->transform()->children())
            if (c->gameObject()->GetComponent<MeshRenderer>()) ++n;
        return n;
    }
};

TEST(BridgeSegments, NearestWholeNumberWithAtLeastOne) {
    EXPECT_EQ(Bridge::SegmentCount(24, 10), 2);
    EXPECT_EQ(Bridge::SegmentCount(26, 10), 3);
    // The tie at 2.5 goes down to 2, where std::round would give 3.
    EXPECT_EQ(Bridge::SegmentCount(25, 10), 2);
    EXPECT_EQ(Bridge::SegmentCount(13, 10), 1);
    // At most half a segment would be none, with no finite stretch: one segment instead.
    EXPECT_EQ(Bridge::SegmentCount(5, 10), 1);
    EXPECT_EQ(Bridge::SegmentCount(0.5f, 10), 1);
    EXPECT_EQ(Bridge::SegmentCount(0, 10), 1);
}

TEST_F(BridgeTest, SpanIsFilledByStretchedSegmentsOnALevelDeck) {
    // Each case is span, segments and stretch, with stretch = span / (segments * 10): 24 m takes
    // two segments at 24 / 20 = 1.2, while 26 m takes three squeezed to 26 / 30.
    const std::tuple<float, int, float> cases[] = {{24, 2, 1.2f}, {26, 3, 26 / 30.0f}, {25, 2, 1.25f}, {13, 1, 1.3f}};
    for (auto [len, n, k] : cases) {
        Bridge* b = MakeBridge();
        b->Generate(Vector3(100, 3, 50), Vector3(100, 60, 50 + len));
        EXPECT_EQ(Decks(b), n) << len;
        GameObject* deck = b->prefab.get();
        EXPECT_NEAR(deck->transform()->localScale().z, 10 * k, 1e-3f) << len;
        // The ends lie at y = 3 and y = 60, but neither height reaches the deck.
        EXPECT_NEAR(deck->transform()->position().y, Bridge::kDeckHeight, 1e-3f);
        // The first segment starts at the near end, so its centre is half a stretched length in:
        // for 24 m that is 50 + 12 / 2 = 56.
        EXPECT_NEAR(deck->transform()->position().z, 50 + 10 * k / 2, 1e-2f);
        // Still 1 after the second, third and fourth bridge: generating sets the counter instead
        // of adding to it.
        EXPECT_EQ(Bridge::count, 1);
    }
}

TEST_F(BridgeTest, TheMiddleSegmentCarriesTheSideAndTheObjective) {
    Bridge::party = eParty::enemy;
    Bridge::isObjective = true;
    // The target is segment n / 2 in whole numbers: 2 of 5, 2 of 4 and 0 of 1.
    for (auto [segments, targetIndex] : {std::pair{5, 2}, std::pair{4, 2}, std::pair{1, 0}}) {
        Bridge* b = MakeBridge();
        b->Generate(Vector3(0, 0, 0), Vector3(0, 0, 10.0f * segments));
        std::vector<HullMessages*> decks;
        for (Transform* c : b->transform()->children())
            if (auto* h = c->gameObject()->GetComponent<HullMessages>()) decks.push_back(h);
        ASSERT_EQ(static_cast<int>(decks.size()), segments);
        // The template's own segment is the first; copies follow in order along the span.
        std::sort(decks.begin(), decks.end(), [](HullMessages* a, HullMessages* c) {
            return a->transform()->position().z < c->transform()->position().z;
        });
        for (int i = 0; i < segments; ++i) {
            EXPECT_TRUE(decks[i]->callback) << segments << " " << i;
            // The other segments are sent a side as well, 0, so none keeps the recorder's -1.
            EXPECT_EQ(decks[i]->party, i == targetIndex ? static_cast<int>(eParty::enemy) : 0) << segments << " " << i;
            // A single segment takes the side but is not made an objective.
            EXPECT_EQ(decks[i]->objective, i == targetIndex && segments > 1 ? 1 : -1) << segments << " " << i;
        }
    }
}

TEST_F(BridgeTest, TinySpanGetsOneFiniteSegment) {
    Bridge* b = MakeBridge();
    // 3 m is under half a segment and would round to none, and dividing the span by that would not
    // be finite. One segment shrunk to 0.3 * 10 = 3 m fills it. The span runs along x, so its
    // length does not depend on its direction.
    b->Generate(Vector3(0, 0, 0), Vector3(3, 0, 0));
    EXPECT_EQ(Decks(b), 1);
    const float z = b->prefab->transform()->localScale().z;
    EXPECT_TRUE(std::isfinite(z));
    EXPECT_NEAR(z, 3, 1e-3f);
}

TEST_F(BridgeTest, AnyDestroyedSegmentOfAnyBridgeClearsTheCounter) {
    Bridge* a = MakeBridge();
    Bridge* b = MakeBridge();
    a->Generate(Vector3(0, 0, 0), Vector3(0, 0, 50));
    b->Generate(Vector3(500, 0, 0), Vector3(500, 0, 30));
    EXPECT_EQ(Bridge::count, 1);
    // The other bridge is untouched, yet the counter they share falls to 0.
    b->gameObject()->SendMessage("Destroyed");
    EXPECT_EQ(Bridge::count, 0);
}

}  // namespace
