// Small helpers of the editor's windows: texts that tell their layout they changed, and shown groups.
#pragma once
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace eng {
class TextMesh;
}
class MUI_ComboBox;

namespace EditorUI {
void SetText(eng::TextMesh* t, const std::string& text);
void SetText(const eng::Handle<eng::TextMesh>& t, const std::string& text);
void SetText(const eng::Handle<eng::TextMesh>& t, const std::string& text, const eng::Color& color);
void Show(const std::vector<eng::Handle<eng::GameObject>>& group, bool on);
void Show(const eng::Handle<eng::GameObject>& go, bool on);
/// The colour of the combo box's shown text (white without one).
eng::Color ComboTextColor(const MUI_ComboBox* c);
void SetComboTextColor(MUI_ComboBox* c, const eng::Color& color);
/// The translated name of nation 0 to 4 (the nations' order of the editor's boxes).
std::string NationName(int nation);
/// The first text in the object's tree, inactive ones included.
eng::TextMesh* FirstText(eng::GameObject* go);
}  // namespace EditorUI
