// Decal quads: the picture of their slot in the plane's own scheme, the registry that redraws them
// and reuses emptied entries, the picture cache by id, and the paint shop's slot and layout controls.
#include <gtest/gtest.h>

#include <memory>

#include "career/PlaneColorSetup.h"
#include "career/PlayerPlane.h"
#include "career/PlayerPlanes.h"
#include "engine/base/Log.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "flight/aircraft/PlaneBody.h"
#include "menus/DecalTextures.h"
#include "menus/DecalsSetup.h"
#include "menus/ShowIfDecal.h"
#include "menus/ShowIfDecalType.h"
#include "menus/VehicleDecal.h"
#include "menus/VehicleDecals.h"
#include "support/SceneTestSupport.h"

using namespace eng;

namespace {

// Builds small aircraft in a scene and reads back which texture their decal quads show. A quad
// finds its picture by going from its slot to the decal id in the owning plane's scheme, and from
// that id to the picture cache. The quads also sit in a static registry whose update redraws them
// after a scheme is edited. The paint shop controls instead read the layout of the plane held in
// PlayerPlanes::planeBody, so that handle has to be set before a control is activated.
class VehicleDecalsTest : public SceneTest {
protected:
    void TearDown() override {
        // The hangar plane is a static handle, so it would outlive the scene. It is emptied before
        // the base class tears the scene down, and the next test starts without a hangar plane.
        PlayerPlanes::planeBody = {};
        SceneTest::TearDown();
    }
    // An aircraft with a quad per listed slot, each starting with its own marker texture.
    struct Aircraft {
        GameObject* root;
        PlaneBody* body;
        std::vector<VehicleDecal*> quads;
    };
    // The root stays inactive while it is put together, so the body's plane, the layout type and
    // the quads' slots are in place when activation starts the components. Activating first would
    // let them read default values.
    Aircraft MakeAircraft(const std::string& name, std::vector<int32_t> slots, std::shared_ptr<PlayerPlane> owned) {
        Aircraft a;
        a.root = GameObject::Create(name);
        a.root->SetActive(false);
        a.body = a.root->AddComponent<PlaneBody>();
        a.body->playerPlane = std::move(owned);
        // The layout type is simply the number of quads: slots {0, 1, 3} give type 3, which the
        // layout picture check further down relies on.
        a.root->AddComponent<DecalsSetup>()->type = static_cast<int32_t>(slots.size());
        GameObject* model = GameObject::Create("Model", a.root->transform());
        for (int32_t s : slots) {
            GameObject* q = GameObject::Create("decal", model->transform());
            auto* r = q->AddComponent<MeshRenderer>();
            r->SetSharedMaterial(std::make_shared<Material>());
            // The marker tells a quad that was left alone from one that drew picture 0; without it
            // both could look like an unset texture.
            r->material()->SetMainTexture(marker);
            auto* d = q->AddComponent<VehicleDecal>();
            d->type = s;
            a.quads.push_back(d);
        }
        a.root->SetActive(true);
        return a;
    }
    // The position in the list is the slot, so {7, -1} puts id 7 in slot 0 and -1 in slot 1. An
    // empty list gives a plane with no scheme at all, not a scheme with no decals.
    static std::shared_ptr<PlayerPlane> Owned(std::vector<int32_t> decalIDs) {
        auto p = std::make_shared<PlayerPlane>();
        if (decalIDs.empty()) return p;
        p->colorSetup = std::make_shared<PlaneColorSetup>();
        p->colorSetup->colors.assign(6, Color(1, 1, 1, 1));
        for (int32_t id : decalIDs) p->colorSetup->decals.push_back(Decal{id});
        return p;
    }
    // Returns a bare pointer for comparing identity; the material keeps the texture alive, so it
    // must not be held past a redraw.
    static Texture* Shown(VehicleDecal* d) { return d->GetComponent<MeshRenderer>()->material()->mainTexture().get(); }
    std::shared_ptr<Texture2D> marker = std::make_shared<Texture2D>(1, 1);
};

TEST_F(VehicleDecalsTest, PictureCacheLoadsByIdWithinItsRangeAndRetriesMissingOnes) {
    // -1 and 2048 lie just outside the valid ids 0 to 2047, while 3 is in range but has no
    // picture. The three give the same null result.
    EXPECT_EQ(DecalTextures::Get(-1), nullptr);
    EXPECT_EQ(DecalTextures::Get(2048), nullptr);
    EXPECT_EQ(DecalTextures::Get(3), nullptr);  // no such picture
    auto seven = DecalTextures::Get(7);
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(DecalTextures::Get(7), seven);  // kept, not loaded again
    // The cache has one entry per possible id, whatever was asked for, so an id serves directly as
    // the index.
    EXPECT_EQ(DecalTextures::textures.size(), 2048u);
    EXPECT_NE(DecalTextures::Get(0), nullptr);
}

// Two kinds of missing data behave differently. An id without a picture leaves the quad's texture
// as it was, while a slot beyond the end of the scheme falls back to id 0 and does change the
// texture.
TEST_F(VehicleDecalsTest, QuadsShowTheirSlotsPictureAndKeepTheirTextureOtherwise) {
    // Slots 0..3 hold ids 7, -1, 2048 and 3 (no such picture); slot 5 is past a short scheme's end.
    Aircraft a = MakeAircraft("a", {0, 1, 2, 3, 5}, Owned({7, -1, 2048, 3}));
    RunFrames(1);
    EXPECT_EQ(Shown(a.quads[0]), DecalTextures::Get(7).get());
    EXPECT_EQ(Shown(a.quads[1]), marker.get());
    EXPECT_EQ(Shown(a.quads[2]), marker.get());
    EXPECT_EQ(Shown(a.quads[3]), marker.get());
    // A missing slot reads as no scheme: picture 0.
    EXPECT_EQ(a.quads[4]->DecalID(), 0);
    EXPECT_EQ(Shown(a.quads[4]), DecalTextures::Get(0).get());
}

// The first quad has a body whose plane carries no scheme; the second has no aircraft above it.
// Neither may keep its old texture or fail on the missing link: both fall back to picture 0.
TEST_F(VehicleDecalsTest, WithoutABodyOrAnOwnSchemeAQuadShowsPictureZero) {
    Aircraft noScheme = MakeAircraft("plain", {2}, Owned({}));
    GameObject* loose = GameObject::Create("loose");
    auto* r = loose->AddComponent<MeshRenderer>();
    r->SetSharedMaterial(std::make_shared<Material>());
    auto* d = loose->AddComponent<VehicleDecal>();
    RunFrames(1);
    EXPECT_EQ(Shown(noScheme.quads[0]), DecalTextures::Get(0).get());
    EXPECT_EQ(Shown(d), DecalTextures::Get(0).get());
}

TEST_F(VehicleDecalsTest, UpdateRedrawsAnEditedSchemesQuadsOnlyAndRegistryReusesEmptiedEntries) {
    // Id 1 has no picture, so both quads of this aircraft start out on the marker and a redraw
    // with picture 7 is easy to tell.
    auto plane = Owned({1, 1, 1, 1, 1, 1});
    Aircraft mine = MakeAircraft("mine", {0, 2}, plane);
    Aircraft other = MakeAircraft("other", {2}, Owned({0, 0, 0, 0, 0, 0}));
    RunFrames(1);
    const size_t registered = VehicleDecals::decals.size();
    EXPECT_EQ(registered, 3u);
    // Slot 2 belongs to the second quad of the list {0, 2}, hence quads[1] below. The edit shows
    // only once Update runs.
    plane->colorSetup->decals[2].id = 7;
    VehicleDecals::Update();
    EXPECT_EQ(Shown(mine.quads[1]), DecalTextures::Get(7).get());
    EXPECT_EQ(Shown(mine.quads[0]), marker.get());  // slot 0 holds 1: no such picture
    EXPECT_EQ(Shown(other.quads[0]), DecalTextures::Get(0).get());

    Object::Destroy(other.root);
    // The frame lets the destruction finish, so Update meets an entry whose quad is gone.
    RunFrames(1);
    VehicleDecals::Update();  // the emptied entry is skipped
    // The new quad takes over the emptied entry: the size stays 3 instead of growing to 4. No
    // frame runs in between, so registering has to happen on activation.
    MakeAircraft("next", {4}, Owned({}));
    EXPECT_EQ(VehicleDecals::decals.size(), registered);
}

TEST_F(VehicleDecalsTest, SlotControlsShowOnlyTheHangarPlanesSlotsAndItsLayoutPicture) {
    Aircraft hangar = MakeAircraft("hangar", {0, 1, 3}, Owned({}));
    // Set before the controls are activated, because they look up the hangar plane's slots at that
    // moment; no frame is run before the checks.
    PlayerPlanes::planeBody = Handle<PlaneBody>(hangar.body);
    std::vector<ShowIfDecal*> controls;
    for (int32_t slot = 0; slot < 6; ++slot) {
        GameObject* c = GameObject::Create("slot");
        c->SetActive(false);
        c->AddComponent<MeshRenderer>();
        c->AddComponent<MeshCollider>();
        // The child stands for a control's label, which has to go along with the renderer and the
        // collider when the slot is hidden.
        GameObject::Create("label", c->transform());
        controls.push_back(c->AddComponent<ShowIfDecal>());
        controls.back()->decalType = slot;
        c->SetActive(true);
    }
    for (int32_t slot = 0; slot < 6; ++slot) {
        SCOPED_TRACE(slot);
        const bool has = slot == 0 || slot == 1 || slot == 3;
        GameObject* c = controls[static_cast<size_t>(slot)]->gameObject();
        EXPECT_EQ(c->GetComponent<MeshRenderer>()->enabled(), has);
        EXPECT_EQ(c->GetComponent<MeshCollider>()->enabled(), has);
        EXPECT_EQ(c->transform()->GetChild(0)->gameObject()->activeSelf(), has);
    }

    GameObject* layout = GameObject::Create("layout");
    layout->SetActive(false);
    auto* type = layout->AddComponent<ShowIfDecalType>();
    std::vector<GameObject*> pictures;
    for (int i = 0; i < 5; ++i) {
        pictures.push_back(GameObject::Create("layout" + std::to_string(i)));
        type->obj.emplace_back(pictures.back());
    }
    layout->SetActive(true);
    // The hangar plane was built with three quads, so its type is 3 and the picture at index 3 is
    // the one left active.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(pictures[static_cast<size_t>(i)]->activeSelf(), i == 3) << i;
}

TEST_F(VehicleDecalsTest, AHangarPlaneWithoutDecalLayoutHidesEverySlotControlWithAnError) {
    GameObject* bare = GameObject::Create("bare");
    PlayerPlanes::planeBody = Handle<PlaneBody>(bare->AddComponent<PlaneBody>());
    GameObject* c = GameObject::Create("slot");
    c->SetActive(false);
    c->AddComponent<MeshRenderer>();
    c->AddComponent<ShowIfDecal>();
    // The capture has to exist before activation, since that is when the control looks for the
    // layout and logs the error.
    LogCapture log;
    c->SetActive(true);
    EXPECT_FALSE(c->GetComponent<MeshRenderer>()->enabled());
    EXPECT_TRUE(log.ContainsError("has no DecalsSetup"));
}

}  // namespace
