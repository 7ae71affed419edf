/*
 * Looks up a text by key, fills in one parameter and shows the result in the object's 3D text,
 * keeping the key for repeated calls.
 */
#include "core/localization/TranslateFormat.h"

#include "core/localization/Trl.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(TranslateFormat) {
    r.Field("param", &TranslateFormat::param);
    r.Field("oryginalText", &TranslateFormat::oryginalText);
}

void TranslateFormat::Translate() {
    auto* text = GetComponent<eng::TextMesh>();
    if (!text) return;
    if (oryginalText.empty()) oryginalText = text->text();
    // A param beginning with "t" is itself looked up as a key before it is inserted.
    text->SetText(Trl::GetFormat(oryginalText, param));
    gameObject()->SendMessage("TextChanged");
}

void TranslateFormat::TranslateFromStart() {
    if (auto* text = GetComponent<eng::TextMesh>()) oryginalText = text->text();
    Translate();
}
