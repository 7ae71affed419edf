/*
 * Uses the 3D text's initial content as the key, replaces it with the translation, then notifies
 * the object and updates its uppercase handling.
 */
#include "core/localization/Translate.h"

#include "core/localization/Trl.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "ui/text/UppercaseText.h"

ZEL_REGISTER(Translate) { r.Field("oryginalText", &Translate::oryginalText); }

void Translate::TranslateText() {
    auto* text = GetComponent<eng::TextMesh>();
    if (!text) return;
    // The key must be kept before SetText overwrites it; later calls, as after a language change,
    // translate from it again.
    if (oryginalText.empty()) oryginalText = text->text();
    text->SetText(Trl::Get(oryginalText));
    gameObject()->SendMessage("TextChanged");
    translated = true;
    UppercaseText::UpdateText(gameObject());
}

void Translate::TranslateFromStart() {
    if (auto* text = GetComponent<eng::TextMesh>()) oryginalText = text->text();
    TranslateText();
}
