/*
 * Reads and sets a combo box's text colour, names a nation by its index and finds the first text
 * under an object, each putting up with a missing object or an index outside its table.
 */
#include "editor/EditorUI.h"

#include "core/localization/Trl.h"
#include "engine/render/TextMesh.h"
#include "ui/combo/MUI_ComboBox.h"

using namespace eng;

namespace EditorUI {

Color ComboTextColor(const MUI_ComboBox* c) {
    const TextMesh* t = c ? c->selectedText.get() : nullptr;
    return t ? t->color() : Color(1, 1, 1, 1);
}

void SetComboTextColor(MUI_ComboBox* c, const Color& color) {
    if (TextMesh* t = c ? c->selectedText.get() : nullptr) t->SetColor(color);
}

std::string NationName(int nation) {
    static const char* const kKeys[] = {"tEditorNation_US", "tEditorNation_EN", "tEditorNation_Russia", "tEditorNation_Germany",
                                        "tEditorNation_JAP"};
    // An index outside the five keys, such as -1 or 5, comes back as plain digits.
    return nation >= 0 && nation < 5 ? Trl::Get(kKeys[nation]) : std::to_string(nation);
}

TextMesh* FirstText(GameObject* go) { return go ? go->GetComponentInChildren<TextMesh>(true) : nullptr; }

}  // namespace EditorUI
