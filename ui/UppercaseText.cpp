/*
 * Rewrites the text mesh on the same object in upper case, once at Start and again when UpdateText
 * is called for that object.
 */
#include "ui/UppercaseText.h"

#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(UppercaseText) { r.Order(100); }

void UppercaseText::UpdateText(eng::GameObject* go) {
    if (!go) return;
    if (auto* u = go->GetComponent<UppercaseText>()) u->Apply();
}

void UppercaseText::Start() { Apply(); }

void UppercaseText::Apply() {
    auto* text = GetComponent<eng::TextMesh>();
    if (!text) return;
    text->SetText(currentCultureInfo.ToUpper(text->text()));
}
