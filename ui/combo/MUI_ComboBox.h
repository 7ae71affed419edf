// A drop-down list: a button showing the current choice that opens rows cloned from a template row.
// Single or multiple choice, label rows that cannot be chosen, a format for the shown choice.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace eng { class TextMesh; class Material; class Renderer; }

class MUI_ComboBoxItem : public eng::Component {
    ZEL_COMPONENT(MUI_ComboBoxItem, eng::Component)
public:
    eng::Handle<eng::TextMesh> text;
    eng::Handle<eng::TextMesh> textLabel;
    /// The check mark; its collider takes the row's taps.
    eng::Handle<eng::GameObject> checkIcon;
};

class MUI_ComboBox : public eng::Component {
    ZEL_COMPONENT(MUI_ComboBox, eng::Component)
public:
    eng::Handle<eng::GameObject> objectToCall;
    std::string functionToCall;
    std::shared_ptr<eng::Material> materialOff;
    eng::Handle<eng::TextMesh> selectedText;
    eng::Handle<eng::GameObject> itemsList;
    eng::Handle<eng::GameObject> listBkg;
    /// The row that is copied; stands at the first row position.
    eng::Handle<eng::GameObject> itemTemplate;
    /// Stands at the second row position (gives the row step).
    eng::Handle<eng::GameObject> secondItemMarker;
    std::shared_ptr<eng::Material> materialOn;
    eng::Renderer* r = nullptr;
    bool isOpen = false;
    std::vector<std::string> items;
    std::vector<bool> notSelectableLabel;
    int selectedIndex = -1;
    bool multiSelection = false;
    std::vector<bool> itemsMultiSelected;
    bool closeMultiSelectionAfterSelect = false;
    bool listChanged = true;
    std::vector<eng::Handle<eng::GameObject>> itemsObjects;
    float bkgSizeOrg = 1;
    std::string selectedTextFormat;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { Close(); }

    void ClearItems();
    int AddItem(const std::string& text);
    int AddNotSelectableLabel(const std::string& text);
    int GetItemsCount() const { return static_cast<int>(items.size()); }
    void SetSelected(int i);
    void SetSelected(int i, bool selected);
    bool IsSelectedItem(int i) const;
    int GetSelectedIndex() const;
    void SetMultiSelection(bool multi, bool closeAfterSelect, const std::string& label);
    void SetSelectedTextFormat(const std::string& format);
    void SetNotSelectedText(const std::string& text);
    void SetSelectedText(const std::string& text);
    void Click();
    void Close();
    bool IsOpen() const { return isOpen; }
    void OnClickItem(int i);
    bool IsLabel(int i) const;

private:
    void RebuildList();
    void UpdateSelectedItem();
    void ApplyMaterial();
    void ShowText(eng::TextMesh* tm, const std::string& text);
    bool haveBkg_ = false;
};
