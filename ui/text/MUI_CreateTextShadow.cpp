/*
 * Clones the text object, strips the clone down to a plain mesh and keeps it as a child behind the
 * original. Start and TextChanged only set a countdown; Update runs it and calls CreateShadow when
 * it reaches zero. Once idle, Update copies the text across whenever the two differ.
 */
#include "ui/text/MUI_CreateTextShadow.h"

#include "core/localization/Translate.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "ui/dialogs/MUI_TextButtonTemplate.h"
#include "ui/text/MUI_setup_LineBreak.h"
#include "ui/text/MUI_setup_TextArea.h"
#include "ui/text/MUI_setup_TextScale.h"

using namespace eng;

ZEL_REGISTER(MUI_CreateTextShadow) {
    r.Field("shadowColor", &MUI_CreateTextShadow::shadowColor);
    r.Field("shadowOffset", &MUI_CreateTextShadow::shadowOffset);
    r.Message("TextChanged", &MUI_CreateTextShadow::TextChanged);
}

void MUI_CreateTextShadow::Update() {
    // A delay of 3 goes 2, 1, 0, so the shadow appears in the third Update; -1 then marks it idle.
    if (createShadowDelay > 0 && --createShadowDelay == 0) {
        CreateShadow();
        createShadowDelay = -1;
    }
    // Texts that game code rewrites without a "TextChanged" (counters, the objective list) would
    // otherwise keep a shadow of their old text.
    if (createShadowDelay < 0)
        if (GameObject* s = shadowObject.get())
            if (auto* own = GetComponent<TextMesh>())
                if (auto* copy = s->GetComponent<TextMesh>(); copy && copy->text() != own->text()) copy->SetText(own->text());
}

void MUI_CreateTextShadow::TextChanged() {
    if (GameObject* old = shadowObject.get()) Object::Destroy(old);
    shadowObject = nullptr;
    // Each new change restarts the count, so a burst of changes builds one shadow.
    createShadowDelay = 3;
}

namespace {
// Destruction must be immediate: with a deferred one GetComponent would keep finding the same
// component and the loop would not end.
template <class T>
void Strip(GameObject* go) {
    while (T* c = go->GetComponent<T>()) Object::DestroyImmediate(c);
}
}  // namespace

void MUI_CreateTextShadow::CreateShadow() {
    GameObject* go = gameObject();
    GameObject* copy = GameObject::Instantiate(go, transform()->position(), transform()->rotation(), transform());
    copy->SetName("Shadow");
    // A clone that kept this component would start its own countdown and make a shadow of the
    // shadow.
    Strip<MUI_CreateTextShadow>(copy);
    Strip<MUI_TextButtonTemplate>(copy);
    Strip<MUI_setup_TextScale>(copy);
    Strip<MUI_setup_TextArea>(copy);
    Strip<MUI_setup_LineBreak>(copy);
    Strip<Translate>(copy);
    // The copy's own children (an earlier shadow among them) do not belong to the shadow.
    for (int i = copy->transform()->childCount() - 1; i >= 0; --i)
        Object::DestroyImmediate(copy->transform()->GetChild(i)->gameObject());
    // The clone is a child of the text and inherits its scale, so its own must be one.
    copy->transform()->SetLocalScale({1, 1, 1});
    copy->transform()->SetLocalPosition(shadowOffset);
    if (auto* tm = copy->GetComponent<TextMesh>()) tm->SetColor(shadowColor);
    if (auto* r = copy->GetComponent<Renderer>()) r->SetEnabled(true);
    shadowObject = copy;
}
