/*
 * Writes the price into its label whenever the component is enabled, and on a click compares the
 * player's gold with it, showing a message only when the gold is lower.
 */
#include "menus/UnlockColorEditor.h"

#include <string>

#include "career/Player.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "ui/dialogs/MessageBox.h"

using namespace eng;

ZEL_REGISTER(UnlockColorEditor) {
    r.Field("price", &UnlockColorEditor::price);
    r.Field("textPrice", &UnlockColorEditor::textPrice);
    r.Message("Click", &UnlockColorEditor::Click);
}

void UnlockColorEditor::OnEnable() {
    if (TextMesh* t = textPrice.get()) t->SetText(std::to_string(price));
}

void UnlockColorEditor::Click() {
    if (Player::GetGold() < price) MessageBox::Show("t_NotEnoughGold");
}
