// Deletion at start by an option, by the player's nation and by the owning hull's side.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "career/Player.h"
#include "combat/damage/Hull.h"
#include "core/conditions/DeleteIfNotNation.h"
#include "core/conditions/DeleteIfNotNations.h"
#include "core/conditions/DeleteWhenCheck.h"
#include "core/conditions/ShowIfParty.h"
#include "core/conditions/ShowWhenNation.h"
#include "core/config/MUI_data.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "support/SceneTestSupport.h"

using namespace eng;

namespace {

class DeleteWhenCheckTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The options have to be loaded before a test sets fogOff or a component asks for it.
        MUI_data::Init();
    }
    void TearDown() override {
        // The nation is static, so a value set by one test would decide what the next one deletes.
        Player::nation = eNation::num;
        SceneTest::TearDown();
    }
    // An inactive object: the caller adds and sets up components, then Activate runs their steps.
    static GameObject* Inactive(const char* name = "thing", Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->SetActive(false);
        return go;
    }
    // Activates the object, runs one frame and tells whether it was deleted. The handle is taken
    // first because go may dangle after the frame. A deletion is only marked at activation and
    // carried out by the frame, so asking without it would be too early.
    static bool Removed(GameObject* go) {
        Handle<GameObject> alive(go);
        go->SetActive(true);
        RunFrames(1);
        return !alive;
    }
};

TEST_F(DeleteWhenCheckTest, DeletesByTheOption) {
    // The object goes when the option differs from notChecked: option on and notChecked false
    // deletes, both true keeps.
    struct Case {
        bool option;
        bool notChecked;
        bool removed;
    };
    const Case cases[] = {{true, false, true}, {false, false, false}, {true, true, false}, {false, true, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "fogOff " << k.option << " notChecked " << k.notChecked);
        // Set before the object is activated, since the component decides at its start and a later
        // change would come too late.
        MUI_data::Set(eCheck::fogOff, k.option);
        GameObject* go = Inactive();
        auto* d = go->AddComponent<DeleteWhenCheck>();
        d->check = eCheck::fogOff;
        d->notChecked = k.notChecked;
        EXPECT_EQ(Removed(go), k.removed);
    }
}

TEST_F(DeleteWhenCheckTest, NationComponents) {
    Player::nation = eNation::rus;
    // One nation: deleted unless it matches; the component goes either way.
    for (eNation n : {eNation::rus, eNation::ger}) {
        // Built from a template, so the nation is already in place when the component's first step
        // runs. With AddComponent on an active object, that step would see the default.
        GameObject* go = TemplateLoader::Build(
            {{"name", "thing"}, {"components", {{{"type", "DeleteIfNotNation"}, {"nation", static_cast<int>(n)}}}}},
            nullptr, "test");
        Handle<GameObject> alive(go);
        // The decision falls while the object is built and shows as a pending deletion; the object
        // itself stays until the next frame.
        EXPECT_EQ(go->IsDestroyPending(), n != eNation::rus);
        RunFrames(1);
        EXPECT_EQ(!alive, n != eNation::rus);
        // On a kept object the component has done its work and removes itself. The test asks only
        // while the object is alive, since go dangles otherwise.
        if (alive) { EXPECT_EQ(go->GetComponent<DeleteIfNotNation>(), nullptr); }
    }
    // A list of nations.
    struct Case {
        // An empty list matches no nation, so it deletes or hides for everyone and does not stand
        // for all nations.
        std::vector<eNation> nations;
        bool listed;
    };
    const Case cases[] = {{{eNation::us, eNation::rus}, true}, {{eNation::us}, false}, {{}, false}};
    for (const Case& k : cases) {
        GameObject* go = Inactive();
        go->AddComponent<DeleteIfNotNations>()->nations = k.nations;
        EXPECT_EQ(Removed(go), !k.listed);
        if (k.listed) { EXPECT_EQ(go->GetComponent<DeleteIfNotNations>(), nullptr); }

        GameObject* shown = Inactive();
        // Collider and renderer start disabled, so finding them enabled proves that the component
        // switched them on.
        shown->AddComponent<BoxCollider>()->SetEnabled(false);
        shown->AddComponent<MeshRenderer>()->SetEnabled(false);
        shown->AddComponent<ShowWhenNation>()->nations = k.nations;
        // No frame is run here: the parts are switched during activation. This component hides and
        // does not delete, so the pointers stay valid for the checks.
        shown->SetActive(true);
        EXPECT_EQ(shown->GetComponent<BoxCollider>()->enabled(), k.listed);
        EXPECT_EQ(shown->GetComponent<MeshRenderer>()->enabled(), k.listed);
    }
}

TEST_F(DeleteWhenCheckTest, ShowIfPartyByTheOwnOrNearestParentHull) {
    // The hull is looked for on the object itself and then above it. A flag that isn't kept is
    // either deactivated or deleted, depending on destroy.
    struct Case {
        const char* name;
        bool ownHull;
        bool parentHull;
        eParty party;
        bool destroy;
        bool kept;
    };
    const Case cases[] = {
        {"own friend", true, false, eParty::friend_, false, true},
        {"parent friend", false, true, eParty::friend_, false, true},
        {"own enemy, deactivated", true, false, eParty::enemy, false, false},
        {"own enemy, deleted", true, false, eParty::enemy, true, false},
        {"no hull", false, false, eParty::friend_, true, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        GameObject* parent = Inactive("parent");
        if (k.parentHull) parent->AddComponent<Hull>()->party = k.party;
        // The flag is active itself, but its parent is not, so no component step runs until the
        // parent is activated below, when hull, party and list are all set.
        GameObject* go = GameObject::Create("flag", parent->transform());
        Handle<GameObject> alive(go);
        if (k.ownHull) go->AddComponent<Hull>()->party = k.party;
        auto* s = go->AddComponent<ShowIfParty>();
        // The list also holds eParty::none, yet the case without a hull is deleted: a missing hull
        // is not taken for a hull of no party.
        s->showIfParty = {eParty::friend_, eParty::none};
        s->destroyIfNotShow = k.destroy;
        parent->SetActive(true);
        RunFrames(1);
        // Alive is asked first because go dangles after a deletion, and && then skips the call on
        // it.
        EXPECT_EQ(alive && go->activeSelf(), k.kept);
        // Tells the two ways of not showing apart: a flag that was only deactivated must still
        // exist.
        EXPECT_EQ(!alive, !k.kept && k.destroy);
    }
}

}  // namespace
