/*
 * Shows one choice of the paint list and reports it to the parent object when tapped. Messages set
 * it up: SetPaintColor makes it a swatch, while SetTextureName and then SetDecal make it a
 * picture. That order matters, because SetDecal builds the resource name from the prefix held at
 * that moment. Click tells the two kinds apart by the value of decal.
 */
#include "menus/ColorButton.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/io/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "menus/ColorTypePick.h"

using namespace eng;

ZEL_REGISTER(ColorButton) {
    r.Field("colorR", &ColorButton::colorR);
    r.Field("decalR", &ColorButton::decalR);
    r.Field("planeR", &ColorButton::planeR);
    r.Field("planeBkg", &ColorButton::planeBkg);
    r.Field("padlock", &ColorButton::padlock);
    r.Message("SetPaintColor", &ColorButton::SetPaintColor);
    r.Message("SetTextureName", &ColorButton::SetTextureName);
    r.Message("SetDecal", &ColorButton::SetDecal);
    r.Message("Locked", &ColorButton::Locked);
    r.Message("Click", &ColorButton::Click);
}

// Leaves decal alone: its initial value, kColorButton, is what makes Click treat the button as a
// colour.
void ColorButton::SetPaintColor(Color c) {
    color = colorR;
    if (Renderer* r = color.get()) {
        r->SetEnabled(true);
        r->material()->SetColor(c);
    }
    currColor = c;
}

void ColorButton::SetTextureName(std::string prefix) { textureName = std::move(prefix); }

void ColorButton::SetDecal(int32_t d) {
    if (d < 0) {
        color = planeR;
        if (GameObject* bkg = planeBkg.get())
            if (Renderer* r = bkg->GetComponent<Renderer>()) r->SetEnabled(true);
        // The sign only chooses the renderer. Texture -3 is kept, loaded and sent as 3, which is
        // above kColorButton, so Click takes it for a picture.
        d = -d;
    } else {
        color = decalR;
    }
    decal = d;
    Renderer* r = color.get();
    if (!r) return;
    r->SetEnabled(true);
    std::string name = textureName + std::to_string(d);
    // Lower case serves only the comparison, so the prefix may be spelled in any case; the name
    // that is loaded keeps its own spelling.
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
    if (lower == "planedecal_0") name = "PlaneDecalNone";
    // A missing picture leaves the button empty; it can still be chosen.
    r->material()->SetMainTexture(Resources::TryLoad<Texture2D>("PLANE_TEXTURES/" + name));
}

void ColorButton::Locked(bool locked) {
    if (GameObject* p = padlock.get()) p->SetActive(locked);
}

void ColorButton::Click() {
    // The visible padlock is itself the locked state, so a button without a padlock object cannot
    // be locked.
    if (GameObject* p = padlock.get(); p && p->activeSelf()) return;
    Transform* parent = transform()->parent();
    GameObject* list = parent ? parent->gameObject() : nullptr;
    if (decal <= kColorButton) {
        if (list) list->SendMessage("PaintColor", currColor);
        // Also repaints the swatch of the picker tapped last, even when there is no parent list.
        ColorTypePick::SetColor(currColor);
    } else if (list) {
        list->SendMessage("SetDecal", decal);
    }
}
