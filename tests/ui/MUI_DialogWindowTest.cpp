// Interface start-up, show/hide sets and dialog windows.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/io/KeyValueStore.h"
#include "engine/render/TextMesh.h"
#include "ui/dialogs/MUI_DialogWindow.h"
#include "ui/dialogs/MUI_Init.h"
#include "ui/dialogs/MUI_ShowHide.h"

using namespace eng;

// Covers the first-run hook, the show and hide lists and the dialog's numbered texts and buttons.
// Several components act on creation or on being enabled, before a test could fill their fields,
// so the tests set the fields first and then copy the object or switch it off and on. Saved data
// and stored keys outlive the objects, so their state before and after a step matters.
class FirstRun : public Component {
    ZEL_COMPONENT(FirstRun, Component)
public:
    // Static, so the count survives any one object; the test sets it back to zero before use.
    static inline int calls = 0;
    void Welcome() { ++calls; }
};
ZEL_REGISTER(FirstRun) { r.Message("Welcome", &FirstRun::Welcome); }

class MUI_DialogWindowTest : public UiTest {};

TEST_F(MUI_DialogWindowTest, TheFirstRunHookRunsOnceAndLaterRunsLoadTheOptions) {
    FirstRun::calls = 0;
    auto* target = GameObject::Create("menu");
    target->AddComponent<FirstRun>();
    auto* original = GameObject::Create("init");
    auto* init = original->AddComponent<MUI_Init>();
    init->objectToCall = target;
    init->functionToCall = "Welcome";
    // The hook depends on there being no saved options yet, so this has to hold before the first
    // copy is made.
    ASSERT_FALSE(MUI_data::CanLoad());
    // The hook reads its fields at creation: placed as from scene data.
    GameObject::Instantiate(original);
    // Taken as a baseline: once the options are saved, another copy must leave the count where it
    // is.
    const int first = FirstRun::calls;
    MUI_data::Save();
    GameObject::Instantiate(original);
    EXPECT_EQ(FirstRun::calls, first);
    EXPECT_GE(first, 1);
}

TEST_F(MUI_DialogWindowTest, HideAllAndBackKeepsTheHideListHidden) {
    auto* screen = GameObject::Create("screen");
    auto* popup = GameObject::Create("popup");
    auto* go = GameObject::Create("camera");
    auto* sh = go->AddComponent<MUI_setup_ShowHide>();
    screen->SetActive(false);
    // The null entry checks that a gap in the list is skipped and does not stop the rest.
    sh->objectToShow = {screen, nullptr};
    sh->objectToHide = {popup};
    RunFrames(1);
    EXPECT_TRUE(screen->activeSelf());
    EXPECT_FALSE(popup->activeSelf());
    go->SendMessage("MUISetupHideAll", true);
    EXPECT_FALSE(screen->activeSelf());
    // Switched on by hand so that coming back has to hide it again; otherwise it would still be
    // off from before and the check would prove nothing.
    popup->SetActive(true);
    sh->MUISetupHideAll(false);
    EXPECT_TRUE(screen->activeSelf());
    EXPECT_FALSE(popup->activeSelf());
}

// The number in the method name is the index into the list: SetText1 writes the second text. With
// two texts and one button, text 3 and button 4 do not exist and the calls do nothing.
TEST_F(MUI_DialogWindowTest, ADialogSetsItsTextsAndButtonsAndIgnoresIndicesItLacks) {
    auto* go = GameObject::Create("dialog");
    auto* d = go->AddComponent<MUI_DialogWindow>();
    auto* t0 = GameObject::Create("t0")->AddComponent<TextMesh>();
    auto* t1 = GameObject::Create("t1")->AddComponent<TextMesh>();
    auto* b0 = GameObject::Create("b0");
    d->textMesh = {t0, t1};
    d->button = {b0};
    d->SetText1("Hello");
    d->SetText3("nobody");
    d->HideButton(0);
    d->ShowButton(4);
    EXPECT_EQ(t1->text(), "Hello");
    EXPECT_EQ(t0->text(), "");
    EXPECT_FALSE(b0->activeSelf());

    auto* shown = GameObject::Create("shown");
    auto* other = GameObject::Create("other");
    auto* hider = shown->AddComponent<MUI_HideObjectsWhenVisible>();
    hider->objects = {other, nullptr};
    // The list was empty when the component was added to an active object, so the object goes off
    // and on again for the hiding to run with the list filled.
    shown->SetActive(false);
    shown->SetActive(true);
    EXPECT_FALSE(other->activeSelf());
    shown->SetActive(false);
    EXPECT_TRUE(other->activeSelf());

    // The key is stored before the component's first frame, in which the offer hides itself.
    PlainStore::Instance().SetInt("OfferSeen", 1);
    auto* offer = GameObject::Create("offer");
    offer->AddComponent<MUI_HideWhenKeyPresent>()->keyID = "OfferSeen";
    RunFrames(1);
    EXPECT_FALSE(offer->activeSelf());
    // The store is shared by the whole process; a key left behind could hide objects in other
    // tests. The check above does not stop the test on failure, so this line is reached either
    // way.
    PlainStore::Instance().DeleteKey("OfferSeen");
}
