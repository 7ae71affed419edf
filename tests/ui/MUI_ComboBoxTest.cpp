// The combo box: filling, the first item chosen, labels, single and multiple choice, the rows and
// their background, and one open box at a time.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/render/TextMesh.h"
#include "ui/actions/MUI_click_CallFunction.h"
#include "ui/combo/MUI_ComboBox.h"
#include "ui/navigation/ControllerSelectable.h"

using namespace eng;

// Builds combo boxes from plain objects and checks what they show, choose and report. Control
// enters through the box's own calls or through a "Click" message to a row's check icon, whose
// action calls "OnClickItem" on the box's root with the row's number. The box then sends the
// chosen index by message name to this receiver, so a test can compare the visible state with what
// game code was told. The tests look at rows only after the box has been opened.
class ComboReceiver : public Component {
    ZEL_COMPONENT(ComboReceiver, Component)
public:
    std::vector<int> picks;
    int calculated = 0;
    void Picked(int i) { picks.push_back(i); }
    void Calculate() { ++calculated; }
};
// Both messages are found by their string names: "Picked" has to match the functionToCall given to
// the box, and "Calculate" is what arrives at the list background when the box opens.
ZEL_REGISTER(ComboReceiver) {
    r.Message("Picked", &ComboReceiver::Picked);
    r.Message("Calculate", &ComboReceiver::Calculate);
}

class MUI_ComboBoxTest : public UiTest {
protected:
    // Assembles the whole hierarchy by hand. The sign of listY places the list below (-1) or above
    // (1) the button, and the box takes the direction in which it grows from that.
    MUI_ComboBox* Box(const std::string& name, float listY = -1) {
        auto* root = GameObject::Create(name);
        auto* shown = GameObject::Create("Selected", root->transform())->AddComponent<TextMesh>();
        auto* list = GameObject::Create("List", root->transform());
        list->transform()->SetLocalPosition({0, listY, 0});
        auto* bkg = GameObject::Create("Bkg", list->transform());
        // A second receiver sits on the background, apart from the target, so that its "Calculate"
        // count is not mixed with the picks.
        bkg->AddComponent<ComboReceiver>();
        auto* row = GameObject::Create("Row", list->transform());
        row->transform()->SetLocalPosition({0, 0, 0});
        auto* item = row->AddComponent<MUI_ComboBoxItem>();
        item->text = GameObject::Create("Text", row->transform())->AddComponent<TextMesh>();
        item->textLabel = GameObject::Create("Label", row->transform())->AddComponent<TextMesh>();
        auto* check = GameObject::Create("Check", row->transform());
        Quad(check, 0.3f, 0.3f);
        check->AddComponent<ControllerSelectable>();
        auto* action = check->AddComponent<MUI_click_CallFunction_Int>();
        // The action points at the root, where the box component is added further down; the call
        // goes by name, so the box need not exist yet.
        action->objectToCall = root;
        action->functionToCall = "OnClickItem";
        item->checkIcon = check;
        auto* second = GameObject::Create("Row2", list->transform());
        // The row step is the distance from the template to this marker: 0 to -0.5 gives half a
        // unit downwards per row.
        second->transform()->SetLocalPosition({0, -0.5f, 0});
        auto* box = root->AddComponent<MUI_ComboBox>();
        box->selectedText = shown;
        box->itemsList = list;
        box->listBkg = bkg;
        box->itemTemplate = row;
        box->secondItemMarker = second;
        box->objectToCall = target;
        box->functionToCall = "Picked";
        // The fields are filled in after AddComponent, so a frame runs with all of them in place
        // before a test uses the box.
        RunFrames(1);
        return box;
    }
    void SetUp() override {
        UiTest::SetUp();
        // The target has to exist before Box() is called, because Box() hands this pointer to the
        // component.
        target = GameObject::Create("target");
        receiver = target->AddComponent<ComboReceiver>();
    }
    static std::string Shown(MUI_ComboBox* b) { return b->selectedText->text(); }
    // Valid after the box has been opened and for an index below the number of items; neither is
    // checked here.
    static MUI_ComboBoxItem* Row(MUI_ComboBox* b, int i) { return b->itemsObjects[i]->GetComponent<MUI_ComboBoxItem>(); }
    // Reads the renderer, not the active state: an unchecked row hides its icon's picture, while
    // the icon object still has to take the "Click".
    static bool Checked(MUI_ComboBox* b, int i) { return Row(b, i)->checkIcon->GetComponent<Renderer>()->enabled(); }

    GameObject* target = nullptr;
    ComboReceiver* receiver = nullptr;
};

// Labels and items share one numbering: Allies is 0, England 1 and USA 2, and these are the
// numbers that SetSelected takes and the receiver gets.
TEST_F(MUI_ComboBoxTest, TheFirstItemIsChosenAtOnceAndARowTapChoosesReportsAndCloses) {
    MUI_ComboBox* box = Box("nation");
    box->SetSelectedTextFormat("Nation: {0}");
    EXPECT_EQ(box->AddNotSelectableLabel("Allies"), 0);  // the auto-choice takes a label too
    EXPECT_EQ(box->GetSelectedIndex(), 0);
    box->AddItem("England");
    box->AddItem("USA");
    EXPECT_EQ(Shown(box), "Nation: Allies");
    // Choosing from code changes the shown text but reports nothing: the receiver's list is still
    // empty further down, after this call and the automatic choice.
    box->SetSelected(1);
    EXPECT_EQ(Shown(box), "Nation: England");
    box->Click();
    ASSERT_TRUE(box->IsOpen());
    ASSERT_EQ(box->itemsObjects.size(), 3u);
    // A label row switches its normal text off and puts its words in textLabel instead, so the two
    // kinds can look different.
    EXPECT_FALSE(Row(box, 0)->text->gameObject()->activeSelf());
    EXPECT_EQ(Row(box, 0)->textLabel->text(), "Allies");
    EXPECT_EQ(Row(box, 2)->text->text(), "USA");
    EXPECT_TRUE(Row(box, 0)->checkIcon->GetComponent<ControllerSelectable>()->disableSelection);
    EXPECT_TRUE(Row(box, 2)->checkIcon->GetComponent<ControllerSelectable>()->enabledIfRendererDisabled);
    EXPECT_TRUE(Checked(box, 1));
    EXPECT_FALSE(Checked(box, 2));
    // Rows step down by the marker's distance; the background grows by two steps.
    EXPECT_NEAR(box->itemsObjects[2]->transform()->position().y, -2, 1e-4f);
    // Three rows need two extra steps: 1 + 2 × 0.5 = 2. The last row stands at -1 - 2 × 0.5 = -2.
    EXPECT_NEAR(box->listBkg->transform()->localScale().y, 2, 1e-4f);
    EXPECT_EQ(box->listBkg->GetComponent<ComboReceiver>()->calculated, 1);

    Row(box, 0)->checkIcon->SendMessage("Click");  // a label: nothing
    EXPECT_TRUE(box->IsOpen());
    EXPECT_TRUE(receiver->picks.empty());
    Row(box, 2)->checkIcon->SendMessage("Click");
    EXPECT_FALSE(box->IsOpen());
    EXPECT_EQ(receiver->picks, std::vector<int>{2});
    EXPECT_EQ(Shown(box), "Nation: USA");

    // Clearing also drops the selection, which is why the next item added is chosen automatically
    // again.
    box->ClearItems();
    EXPECT_EQ(box->GetSelectedIndex(), -1);
    box->AddItem("Japan");
    EXPECT_EQ(box->GetSelectedIndex(), 0);
    box->SetSelected(5);  // logged, unchanged
    EXPECT_EQ(box->GetSelectedIndex(), 0);
}

TEST_F(MUI_ComboBoxTest, MultipleChoiceTogglesRowsAndStaysOpen) {
    MUI_ComboBox* box = Box("filters");
    box->AddItem("Fighters");
    box->AddItem("Bombers");
    // Item 0 was chosen automatically while the box was still in single choice. Switching modes
    // drops that choice, as the unchecked first row shows below.
    box->SetMultiSelection(true, false, "Filters");
    EXPECT_EQ(Shown(box), "Filters");
    EXPECT_EQ(box->GetSelectedIndex(), -1);  // logged: single choice only
    box->Click();
    Row(box, 1)->checkIcon->SendMessage("Click");
    EXPECT_TRUE(box->IsOpen());
    EXPECT_TRUE(box->IsSelectedItem(1));
    EXPECT_TRUE(Checked(box, 1));
    EXPECT_FALSE(Checked(box, 0));
    Row(box, 1)->checkIcon->SendMessage("Click");
    EXPECT_FALSE(box->IsSelectedItem(1));
    // Switching a row on and switching it off both report the same index, so a receiver has to ask
    // IsSelectedItem for the new state.
    EXPECT_EQ(receiver->picks, (std::vector<int>{1, 1}));
}

TEST_F(MUI_ComboBoxTest, AListAboveTheButtonGrowsUpwardAndOpeningOneBoxClosesTheOther) {
    MUI_ComboBox* up = Box("up", 1);
    MUI_ComboBox* other = Box("other");
    for (const char* s : {"a", "b", "c"}) up->AddItem(s);
    other->AddItem("x");
    // Opened first, so that opening the second box has something to close.
    other->Click();
    up->Click();
    EXPECT_FALSE(other->IsOpen());
    EXPECT_TRUE(up->IsOpen());
    // The first row starts two steps above the template so the last one stands at it.
    EXPECT_NEAR(up->itemsObjects[0]->transform()->position().y, 2, 1e-4f);
    EXPECT_NEAR(up->itemsObjects[2]->transform()->position().y, 1, 1e-4f);
    // With the list above the button the background's centre moves up as it grows, in step with
    // the rows.
    EXPECT_GT(up->listBkg->transform()->localPosition().y, 0);
}
