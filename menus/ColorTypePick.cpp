/*
 * Ties a paint slot to its swatch. Click makes the slot current in PaintDecalList and records the
 * picker in the static instance, through which SetColor later sends the chosen colour back to that
 * swatch. OnEnable fills the swatch from the plane's scheme.
 */
#include "menus/ColorTypePick.h"

#include "career/AirplaneMaterialManager.h"
#include "career/PlaneColorSetup.h"
#include "career/PlayerPlane.h"
#include "career/PlayerPlanes.h"
#include "engine/base/TestReset.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Reflect.h"
#include "menus/PaintDecalList.h"

using namespace eng;

namespace {
[[maybe_unused]] const bool kColorTypePickTestReset = TestReset::Register(50, [] { ColorTypePick::instance = nullptr; });
}

ZEL_REGISTER(ColorTypePick) {
    // "type" names the component in scene data.
    r.Field("slot", &ColorTypePick::type);
    r.Field("color", &ColorTypePick::color);
    r.Message("Click", &ColorTypePick::Click);
}

void ColorTypePick::Click() {
    PaintDecalList::SetID(type);
    instance = this;
}

void ColorTypePick::SetColor(Color c) {
    // Before the first tap there is no picker to paint, and the colour is dropped.
    if (instance) instance->ShowColor(c);
}

void ColorTypePick::ShowColor(Color c) {
    if (Renderer* r = color.get()) r->material()->SetColor(c);
}

void ColorTypePick::OnEnable() {
    // Texture and decal slots have no colour to show.
    if (type < 0 || type >= PaintDecalList::kColorSlots) return;
    PlayerPlane* plane = PlayerPlanes::playerPlane.get();
    if (!plane) return;
    std::shared_ptr<PlaneColorSetup> scheme = plane->colorSetup;
    // A plane without colours of its own shows those that the material manager gives for it.
    if (!scheme || scheme->colors.empty()) scheme = AirplaneMaterialManager::GetColorSetup(plane);
    // A short scheme has no colour for this slot: the swatch keeps its look.
    if (scheme && static_cast<size_t>(type) < scheme->colors.size()) ShowColor(scheme->colors[static_cast<size_t>(type)]);
}

void ColorTypePick::OnDestroy() {
    // The instance is a raw pointer and would dangle. The comparison keeps one picker from
    // clearing another that was tapped later.
    if (instance == this) instance = nullptr;
}
