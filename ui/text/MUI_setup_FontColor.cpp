/*
 * Copies the TextMesh's colour into "_Color" of its renderer's material, once at Start; a later
 * change of the text colour is not followed.
 */
#include "ui/text/MUI_setup_FontColor.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"

using namespace eng;

ZEL_REGISTER(MUI_setup_FontColor) {}

void MUI_setup_FontColor::Start() {
    auto* tm = GetComponent<TextMesh>();
    auto* r = GetComponent<Renderer>();
    if (!tm || !r) return;
    if (Material* m = r->material()) m->SetColor("_Color", tm->color());
}
