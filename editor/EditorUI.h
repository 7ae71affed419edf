// Small helpers of the editor's windows: the shared text and show helpers, combo colours and names.
#pragma once
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "ui/SceneUi.h"

class MUI_ComboBox;

namespace EditorUI {
using sceneui::SetText;
using sceneui::Show;
/// The colour of the combo box's shown text (white without one).
eng::Color ComboTextColor(const MUI_ComboBox* c);
void SetComboTextColor(MUI_ComboBox* c, const eng::Color& color);
/// The translated name of nation 0 to 4 (the nations' order of the editor's boxes).
std::string NationName(int nation);
/// The first text in the object's tree, inactive ones included.
eng::TextMesh* FirstText(eng::GameObject* go);
}  // namespace EditorUI
