/*
 * Copies the fade's current hint into the text mesh on its object; a newly drawn hint is also
 * announced there with a TextChanged message.
 */
#include "menus/HintText.h"

#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "ui/Fade.h"

ZEL_REGISTER(HintText) { r.Field("changeOnEnable", &HintText::changeOnEnable); }

void HintText::Awake() {
    if (eng::TextMesh* t = GetComponent<eng::TextMesh>()) t->SetText(Fade::text);
}

void HintText::OnEnable() {
    if (!changeOnEnable) return;
    Fade::ChangeHint();
    if (eng::TextMesh* t = GetComponent<eng::TextMesh>()) t->SetText(Fade::text);
    SendMessage("TextChanged");
}
