/*
 * A one-shot component: at start it gives the label a shadow component, then removes itself.
 */
#include "ui/dialogs/MUI_TextButtonTemplate.h"

#include "engine/base/Log.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "ui/layout/MUI_setup_Anchor.h"
#include "ui/text/MUI_CreateTextShadow.h"

using namespace eng;

ZEL_REGISTER(MUI_TextButtonTemplate) {}
ZEL_REGISTER(MUI_TextButtonTemplateSliced) {}

void MUI_TextButtonTemplate::Start() {
    Transform* t = transform();
    // A button without children is passed over silently; one with children but no text is logged.
    if (createShadow && t->childCount() > 0) {
        GameObject* label = nullptr;
        // Looks at direct children only and stops at the first with a TextMesh.
        for (int i = 0; i < t->childCount() && !label; ++i)
            if (t->GetChild(i)->gameObject()->GetComponent<TextMesh>()) label = t->GetChild(i)->gameObject();
        if (label) label->AddComponent<MUI_CreateTextShadow>();
        else Log::Error("TextMesh child not found - " + MUI_setup_Anchor::FullObjectPath(gameObject()));
    }
    Destroy(this);
}
