/*
 * Keeps the choices as data and turns them into row objects late: adding or clearing items marks
 * the list as changed, and the rows are built when Click opens it. The label flags and, in
 * multiple choice, the selection flags run parallel to the items, and a built row has the index of
 * its item. OnClickItem takes such an index, updates the selection, may close the list and then
 * messages the receiver. RebuildList relies on the background height that Awake records.
 */
#include "ui/combo/MUI_ComboBox.h"

#include <cmath>

#include "core/config/MUI_data.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "engine/text/Format.h"
#include "ui/navigation/ControllerSelectable.h"
#include "ui/scroll/MUI_Scroll.h"

using namespace eng;

ZEL_REGISTER(MUI_ComboBoxItem) {
    r.Field("text", &MUI_ComboBoxItem::text);
    r.Field("textLabel", &MUI_ComboBoxItem::textLabel);
    r.Field("checkIcon", &MUI_ComboBoxItem::checkIcon);
}

// The "on" material, the label flags and the multiple-choice state are not registered here; they
// come from Start and from calls made at run time.
ZEL_REGISTER(MUI_ComboBox) {
    r.Field("objectToCall", &MUI_ComboBox::objectToCall);
    r.Field("functionToCall", &MUI_ComboBox::functionToCall);
    r.Field("materialOff", &MUI_ComboBox::materialOff);
    r.Field("selectedText", &MUI_ComboBox::selectedText);
    r.Field("itemsList", &MUI_ComboBox::itemsList);
    r.Field("listBkg", &MUI_ComboBox::listBkg);
    r.Field("itemTemplate", &MUI_ComboBox::itemTemplate);
    r.Field("secondItemMarker", &MUI_ComboBox::secondItemMarker);
    r.Field("selectedTextFormat", &MUI_ComboBox::selectedTextFormat);
    r.Field("items", &MUI_ComboBox::items);
    r.Field("selectedIndex", &MUI_ComboBox::selectedIndex);
    r.Message("Click", &MUI_ComboBox::Click);
    r.Message("OnClickItem", &MUI_ComboBox::OnClickItem);
}

namespace {
void SetShown(const Handle<GameObject>& h, bool on) {
    if (GameObject* go = h.get()) go->SetActive(on);
}
}  // namespace

// Hides the parts that serve as patterns and records the background's unstretched height, from
// which RebuildList computes later sizes. It may run a second time from Start, so it must stay
// repeatable.
void MUI_ComboBox::Awake() {
    r = GetComponent<Renderer>();
    SetShown(itemTemplate, false);
    SetShown(secondItemMarker, false);
    SetShown(itemsList, false);
    if (GameObject* bkg = listBkg.get()) {
        bkgSizeOrg = bkg->transform()->localScale().y;
        haveBkg_ = true;
    }
}

void MUI_ComboBox::Start() {
    if (!haveBkg_) Awake();  // a box built at run time gets its parts after creation
    // The panel's own first material becomes the closed look. This has to be read before
    // ApplyMaterial puts another one on the renderer.
    if (r && !materialOn && !r->sharedMaterials().empty()) materialOn = r->sharedMaterials().front();
    ApplyMaterial();
}

// Until Start has found the closed look there is nothing to restore, so an earlier enabling is
// skipped.
void MUI_ComboBox::OnEnable() {
    if (materialOn) ApplyMaterial();
}

// materialOff is the look of the open box and materialOn that of the closed one. A missing
// material leaves the renderer as it is.
void MUI_ComboBox::ApplyMaterial() {
    if (!r) return;
    std::shared_ptr<Material> m = isOpen ? materialOff : materialOn;
    if (m) r->SetSharedMaterial(m);
}

void MUI_ComboBox::ShowText(TextMesh* tm, const std::string& text) {
    if (!tm) return;
    tm->SetText(text);
    tm->gameObject()->SendMessage("TextChanged");
}

// Toggles the list. The button's look and the list's visibility change first, then the rows are
// built, and the enclosing scroll area is measured last because opening and closing both change
// what it contains.
void MUI_ComboBox::Click() {
    isOpen = !isOpen;
    ApplyMaterial();
    SetShown(itemsList, isOpen);
    if (isOpen && listChanged) RebuildList();
    if (GameObject* t = itemTemplate.get())
        if (auto* scroll = t->GetComponentInParent<MUI_Scroll>(true)) scroll->AutoCalculateSize();
    // Opening one box closes the others. The nested Click turns their isOpen to false, so it does
    // not enter this branch again and the calls cannot bounce back.
    if (isOpen) {
        for (MUI_ComboBox* other : GameObject::FindObjectsOfType<MUI_ComboBox>())
            if (other != this && other->isOpen) other->Click();
    }
}

void MUI_ComboBox::Close() {
    if (isOpen) Click();
}

// Replaces the rows with fresh copies of the template, fits the background to their number and
// restores the check marks. Without a template the old rows are still removed, but nothing is
// built.
void MUI_ComboBox::RebuildList() {
    for (auto& h : itemsObjects)
        if (GameObject* go = h.get()) Object::DestroyImmediate(go);
    itemsObjects.clear();
    GameObject* tmpl = itemTemplate.get();
    if (!tmpl) return;
    Transform* tt = tmpl->transform();
    const int n = static_cast<int>(items.size());
    const float y0 = tt->position().y;
    // The step is signed and in world units. Without a marker it is 0 and the rows share one
    // position.
    const float step = secondItemMarker.get() ? secondItemMarker->transform()->position().y - y0 : 0;
    const bool upward = itemsList.get() && itemsList->transform()->localPosition().y > 0;
    // In a list above the button the last row, not the first, stands on the template. With y0 =
    // 10, step = -1 and three items, a downward list has rows at 10, 9, 8 and an upward one at 12,
    // 11, 10.
    const float start = upward && n > 1 ? y0 - step * (n - 1) : y0;
    for (int i = 0; i < n; ++i) {
        Vector3 p = tt->position();
        p.y = start + i * step;
        tmpl->SetActive(true);
        GameObject* row = GameObject::Instantiate(tmpl, p, tt->rotation(), tt->parent());
        // Stored before the component check, so that indices keep matching the items and the next
        // rebuild also destroys a row without MUI_ComboBoxItem.
        itemsObjects.push_back(row);
        auto* item = row->GetComponent<MUI_ComboBoxItem>();
        if (!item) continue;
        const bool label = IsLabel(i);
        if (TextMesh* t = item->text.get()) {
            t->gameObject()->SetActive(!label);
            if (!label) ShowText(t, items[i]);
        }
        if (TextMesh* l = item->textLabel.get()) {
            l->gameObject()->SetActive(label);
            if (label) ShowText(l, items[i]);
        }
        if (GameObject* check = item->checkIcon.get()) {
            // Gives the check object the index of its row, the value OnClickItem works with.
            check->SendMessage("MUI_SetParam", i);
            if (auto* sel = check->GetComponent<ControllerSelectable>()) {
                // Label rows are taken out of controller selection. Ordinary rows stay selectable
                // even while their check mark's renderer is off, which is the normal state of an
                // unchosen row.
                sel->disableSelection = label;
                sel->enabledIfRendererDisabled = !label;
            }
        }
    }
    tmpl->SetActive(false);
    if (GameObject* bkg = listBkg.get()) {
        // Converts the world step into the box's local units. With a step of -20, a scale of 2 and
        // a local y scale of 5, one further row adds 2, so four rows add 6 to the original height.
        // A zero divisor adds nothing, and neither does a list of no or one row.
        const float denom = MUI_data::scale * transform()->localScale().y;
        const float grow = denom != 0 ? std::fabs(step / denom) * std::max(0, n - 1) : 0;
        Vector3 s = bkg->transform()->localScale();
        // The shift below uses the change from the present height, not from bkgSizeOrg, so
        // rebuilding with the same number of rows does not move the background again. Half the
        // change keeps the edge at the button in place.
        const float before = s.y;
        s.y = bkgSizeOrg + grow;
        bkg->transform()->SetLocalScale(s);
        Vector3 p = bkg->transform()->localPosition();
        // Grows away from the button: down for a list below it, up for one above.
        p.y += (upward ? 0.5f : -0.5f) * (s.y - before);
        bkg->transform()->SetLocalPosition(p);
        // Sent after the resize, because a sliced mesh computes its borders from the stretch it
        // finds at that moment.
        bkg->SendMessage("Calculate", {}, SendMessageOptions::RequireReceiver);
    }
    // The new rows are copies of the template, so their check marks must be set from the stored
    // selection.
    UpdateSelectedItem();
}

// Copies the selection into the check marks of the built rows; with no rows it does nothing. The
// renderer is switched rather than the object, since the object's collider takes the row's taps.
void MUI_ComboBox::UpdateSelectedItem() {
    for (int i = 0; i < static_cast<int>(itemsObjects.size()); ++i) {
        GameObject* row = itemsObjects[i].get();
        auto* item = row ? row->GetComponent<MUI_ComboBoxItem>() : nullptr;
        GameObject* check = item ? item->checkIcon.get() : nullptr;
        auto* cr = check ? check->GetComponent<Renderer>() : nullptr;
        if (!cr) continue;
        if (multiSelection) {
            if (i < static_cast<int>(itemsMultiSelected.size())) cr->SetEnabled(itemsMultiSelected[i]);
        } else {
            cr->SetEnabled(i == selectedIndex);
        }
    }
}

// Handles a tap on a row. Labels are ignored without a message. The selection is changed and the
// list closed before the receiver is called, so the receiver already sees the new state; choosing
// the current single item again also sends the message.
void MUI_ComboBox::OnClickItem(int i) {
    if (i < 0 || i >= GetItemsCount()) {
        Log::Error("Invalid index " + std::to_string(i));
        return;
    }
    if (IsLabel(i)) return;
    if (!multiSelection) {
        SetSelected(i);
        if (isOpen) Click();
    } else {
        SetSelected(i, !IsSelectedItem(i));
        if (isOpen && closeMultiSelectionAfterSelect) Click();
    }
    if (GameObject* go = objectToCall.get(); go && !functionToCall.empty())
        go->SendMessage(functionToCall, i, SendMessageOptions::RequireReceiver);
}

// Single choice: stores the index and shows its text, through the format if there is one. The
// receiver is not messaged, so code can set the choice without triggering the click handler.
void MUI_ComboBox::SetSelected(int i) {
    if (multiSelection) {
        Log::Error("not supported for multiSelection");
        return;
    }
    if (i < 0 || i >= GetItemsCount()) {
        Log::Error("Invalid index " + std::to_string(i));
        return;
    }
    selectedIndex = i;
    ShowText(selectedText.get(), selectedTextFormat.empty() ? items[i] : Format(selectedTextFormat, items[i]));
    UpdateSelectedItem();
}

void MUI_ComboBox::SetSelected(int i, bool selected) {
    if (!multiSelection) {
        Log::Error("not supported for single selection");
        return;
    }
    if (i < 0 || i >= GetItemsCount()) {
        Log::Error("Invalid index " + std::to_string(i));
        return;
    }
    // The flags are sized by AddItem and SetMultiSelection, while the item texts can also be
    // filled through their registered field, so the two lengths are checked separately.
    if (i >= static_cast<int>(itemsMultiSelected.size())) {
        Log::Error("Invalid index " + std::to_string(i) + " for itemsMultiSelected");
        return;
    }
    itemsMultiSelected[i] = selected;
    UpdateSelectedItem();
}

bool MUI_ComboBox::IsSelectedItem(int i) const {
    if (i < 0 || i >= GetItemsCount()) {
        Log::Error("Invalid index " + std::to_string(i));
        return false;
    }
    if (!multiSelection) return i == selectedIndex;
    if (i >= static_cast<int>(itemsMultiSelected.size())) {
        Log::Error("Invalid index " + std::to_string(i) + " for itemsMultiSelected");
        return false;
    }
    return itemsMultiSelected[i];
}

int MUI_ComboBox::GetSelectedIndex() const {
    if (multiSelection) {
        Log::Error("not supported for multiSelection");
        return -1;
    }
    return selectedIndex;
}

// An index outside the flags counts as an ordinary row, which covers items that were not added
// through AddItem.
bool MUI_ComboBox::IsLabel(int i) const {
    return i >= 0 && i < static_cast<int>(notSelectableLabel.size()) && notSelectableLabel[i];
}

// Extends the parallel flags together with the texts and returns the new index. In single choice
// an item added while nothing is selected becomes the choice: after ClearItems the first call
// selects 0 and the second leaves it.
int MUI_ComboBox::AddItem(const std::string& text) {
    items.push_back(text);
    notSelectableLabel.resize(items.size(), false);
    if (multiSelection) itemsMultiSelected.resize(items.size(), false);
    listChanged = true;
    const int idx = GetItemsCount() - 1;
    if (!multiSelection && selectedIndex < 0) SetSelected(idx);
    return idx;
}

int MUI_ComboBox::AddNotSelectableLabel(const std::string& text) {
    const int idx = AddItem(text);
    notSelectableLabel.resize(items.size(), false);
    notSelectableLabel[idx] = true;
    return idx;
}

// Empties the data only. The text on the button and the rows already built stay until they are
// next set or rebuilt.
void MUI_ComboBox::ClearItems() {
    items.clear();
    notSelectableLabel.clear();
    itemsMultiSelected.clear();
    selectedIndex = -1;
    listChanged = true;
}

// Switching the mode, or setting the same mode again, drops earlier multiple choices. An empty
// label leaves the button's text alone.
void MUI_ComboBox::SetMultiSelection(bool multi, bool closeAfterSelect, const std::string& label) {
    multiSelection = multi;
    closeMultiSelectionAfterSelect = closeAfterSelect;
    itemsMultiSelected.assign(multi ? items.size() : 0, false);
    if (!label.empty()) ShowText(selectedText.get(), label);
    UpdateSelectedItem();
}

void MUI_ComboBox::SetSelectedTextFormat(const std::string& format) {
    selectedTextFormat = format;
    // Selecting the current index again redraws its text in the new format.
    if (!multiSelection && selectedIndex >= 0) SetSelected(selectedIndex);
}

void MUI_ComboBox::SetNotSelectedText(const std::string& text) {
    selectedIndex = -1;
    ShowText(selectedText.get(), text);
    UpdateSelectedItem();
}

void MUI_ComboBox::SetSelectedText(const std::string& text) { ShowText(selectedText.get(), text); }
