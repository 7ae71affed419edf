// Click actions: forwarding with and without a name, list parameters, links from the config, show/hide.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "core/config/GameConfig.h"
#include "engine/device/Device.h"
#include "ui/actions/MUI_click_Actions.h"
#include "ui/actions/MUI_click_CallFunction.h"

using namespace eng;

// Clicks objects that carry action components and looks at the effect outside them: messages
// received, links opened, objects shown or hidden, and the request to quit. Receiver appends what
// it is sent to one static list, so the order of sends from several objects can be compared at
// once. The fixture empties that list, puts a recording function in place of the system's link
// opener and keeps a copy of the configuration, which the link test replaces.
class Receiver : public Component {
    ZEL_COMPONENT(Receiver, Component)
public:
    static inline std::vector<std::string> calls;
    void Pick(int i) { calls.push_back("Pick " + std::to_string(i)); }
    void Name(std::string s) { calls.push_back("Name " + s); }
    void Plain() { calls.push_back("Plain"); }
};
// These strings are the names that an action's functionToCall has to match.
ZEL_REGISTER(Receiver) {
    r.Message("Pick", &Receiver::Pick);
    r.Message("Name", &Receiver::Name);
    r.Message("Plain", &Receiver::Plain);
}

class MUI_click_ActionsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Receiver::calls.clear();
        opened.clear();
        // Returning true reports the link as opened, so nothing leaves the test process.
        Device::SetUrlOpenerForTests([this](const std::string& u) {
            opened.push_back(u);
            return true;
        });
        GameConfig::Initialize();
        // Copied after Initialize, so TearDown puts back the loaded values and not an empty table.
        savedConfig = GameConfig::configValues;
        target = GameObject::Create("target");
        target->AddComponent<Receiver>();
    }
    void TearDown() override {
        // The opener captured a pointer to this fixture, so it has to be removed before the
        // fixture is gone.
        Device::SetUrlOpenerForTests({});
        GameConfig::configValues = savedConfig;
        UiTest::TearDown();
    }
    std::vector<std::string> opened;
    ConfigLines savedConfig;
    GameObject* target = nullptr;
};

TEST_F(MUI_click_ActionsTest, ForwardingSendsItsParameterAndAnEmptyNameOnlyInTheIntegerFormsStops) {
    auto* row = GameObject::Create("row");
    auto* a = row->AddComponent<MUI_click_CallFunction_Int>();
    a->objectToCall = target;
    a->functionToCall = "Pick";
    // The parameter is kept until the click, which sends it on as "Pick 5".
    row->SendMessage("MUI_SetParam", 5);
    row->SendMessage("Click");
    // With an empty name the integer form sends nothing, so this second click leaves no entry in
    // the list.
    a->functionToCall = "";
    row->SendMessage("Click");
    auto* key = GameObject::Create("q");
    // This form passes the name of its own object, here "q", as the parameter.
    auto* self = key->AddComponent<MUI_click_CallFunction_SelfName>();
    self->objectToCall = target;
    self->functionToCall = "Name";
    key->SendMessage("Click");
    auto* lone = GameObject::Create("lone")->AddComponent<MUI_click_CallFunction>();
    lone->Click();  // no target: logged, nothing sent
    lone->objectToCall = target;
    lone->functionToCall = "Plain";
    lone->Click();
    EXPECT_EQ(Receiver::calls, (std::vector<std::string>{"Pick 5", "Name q", "Plain"}));
}

TEST_F(MUI_click_ActionsTest, AConfigLinkOpensOnlyWhenItIsHttpAndAMissingKeyHidesTheButton) {
    GameConfig::configValues = {{"shopLink", "https://zelvanith.example/shop"},
                                {"badLink", "file:///etc/passwd"},
                                {"jsLink", "javascript:alert(1)"}};
    // A button placed from data: the link is read at creation.
    auto* original = GameObject::Create("linkTemplate");
    auto* action = original->AddComponent<MUI_click_OpenUrl>();
    // Sets the link on the template and clones it, so each clone resolves its own link as it is
    // created. A leading # makes the rest a configuration key: "#shopLink" is looked up as
    // shopLink.
    auto link = [&](const std::string& url) {
        action->url = url;
        return GameObject::Instantiate(original);
    };
    GameObject* good = link("#shopLink");
    good->SendMessage("Click");
    // Both keys exist, but their values are neither http nor https, so these clicks add nothing to
    // opened.
    link("#badLink")->SendMessage("Click");
    link("#jsLink")->SendMessage("Click");
    GameObject* missing = link("#noSuchKey");
    EXPECT_FALSE(missing->activeSelf());
    EXPECT_EQ(opened, (std::vector<std::string>{"https://zelvanith.example/shop"}));
    // A link set at run time replaces the resolved one; without # it is used as it stands.
    good->SendMessage("SetUrl", std::string("http://zelvanith.example/other"));
    good->SendMessage("Click");
    EXPECT_EQ(opened.back(), "http://zelvanith.example/other");
}

TEST_F(MUI_click_ActionsTest, ShowHideHidesFirstSoAnObjectInBothListsEndsShownAndSelectMovesTheMarker) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    auto* sh = GameObject::Create("button")->AddComponent<MUI_click_ShowHideObjects>();
    // The null entry stands before b on purpose of the check: hiding has to skip it and still
    // reach b.
    sh->objectToHide = {a, nullptr, b};
    sh->objectToShow = {a};
    sh->Click();
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    // b is still in the hide list, so it ends shown only because showing comes second.
    sh->SetObjectToShow(b);
    sh->Click();
    EXPECT_TRUE(b->activeSelf());

    auto* marker = GameObject::Create("marker");
    marker->SetActive(false);
    auto* old = GameObject::Create("old");
    auto* item = GameObject::Create("item");
    item->transform()->SetPosition({2, 1, 0});
    auto* sel = item->AddComponent<MUI_click_Select>();
    sel->target = marker->transform();
    sel->hideTarget = old;
    item->SendMessage("Click");
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_FALSE(old->activeSelf());
    // The marker takes the item's position with 0.5 taken off z, which sets it apart in depth from
    // the item it marks.
    EXPECT_EQ(marker->transform()->position(), Vector3(2, 1, -0.5f));
}

TEST_F(MUI_click_ActionsTest, QuitAsksTheFrameLoopToEnd) {
    // The request is a static flag. It is cleared before, so an older request cannot satisfy the
    // check, and again after, so later tests do not find it set.
    Device::ResetQuitForTests();
    GameObject::Create("quit")->AddComponent<MUI_click_ApplicationQuit>()->Click();
    EXPECT_TRUE(Device::QuitRequested());
    Device::ResetQuitForTests();
}
