/*
 * Other code fills this window by index, either directly or through messages by name. Every setter
 * tolerates a bad index or an empty handle by doing nothing, so one caller can serve windows with
 * fewer parts.
 */
#include "ui/dialogs/MUI_DialogWindow.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"

using namespace eng;

ZEL_REGISTER(MUI_DialogWindow) {
    r.Field("textMesh", &MUI_DialogWindow::textMesh);
    r.Field("button", &MUI_DialogWindow::button);
    r.Field("picture", &MUI_DialogWindow::picture);
    // The message names are plain strings, separate from the C++ names; renaming a method does not
    // rename its message.
    r.Message("SetText0", &MUI_DialogWindow::SetText0);
    r.Message("SetText1", &MUI_DialogWindow::SetText1);
    r.Message("SetText2", &MUI_DialogWindow::SetText2);
    r.Message("SetText3", &MUI_DialogWindow::SetText3);
    r.Message("ShowButton", &MUI_DialogWindow::ShowButton);
    r.Message("HideButton", &MUI_DialogWindow::HideButton);
}

void MUI_DialogWindow::SetText(int i, const std::string& text) {
    if (i < 0 || i >= static_cast<int>(textMesh.size())) return;
    TextMesh* tm = textMesh[i].get();
    if (!tm) return;
    tm->SetText(text);
    // Sent after the new text is in place, since the breaker works on the current text.
    tm->gameObject()->SendMessage("BreakNow");
}

void MUI_DialogWindow::SetButton(int i, bool on) {
    if (i < 0 || i >= static_cast<int>(button.size())) return;
    if (GameObject* go = button[i].get()) go->SetActive(on);
}

void MUI_DialogWindow::SetPictureMaterial(std::shared_ptr<Material> m) {
    GameObject* go = picture.get();
    if (!go) return;
    if (auto* r = go->GetComponent<Renderer>()) r->SetSharedMaterial(std::move(m));
}
