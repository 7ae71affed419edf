/*
 * Compares the TextMesh's text with the last upper-cased result in each LateUpdate and converts it
 * when they differ, then sends TextChanged so the object's other components can refit it.
 */
#include "ui/text/UppercaseText.h"

#include "core/localization/Translate.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(UppercaseText) { r.Order(100); }

void UppercaseText::UpdateText(eng::GameObject* go) {
    if (!go) return;
    if (auto* u = go->GetComponent<UppercaseText>()) {
        // Forgetting the last result makes Apply convert the same text again, for example under
        // another culture.
        u->lastText.clear();
        u->Apply();
    }
}

void UppercaseText::Apply() {
    if (!init) {
        tm = GetComponent<eng::TextMesh>();
        trl = GetComponent<Translate>();
        init = true;
    }
    if (!tm) return;
    // Text not translated yet waits for a later LateUpdate.
    if (trl && !trl->IsTranslated()) return;
    if (tm->text() == lastText) return;
    lastText = currentCultureInfo.ToUpper(tm->text());
    tm->SetText(lastText);
    gameObject()->SendMessage("TextChanged");
}
