/*
 * Puts the picture of one slot of a paint scheme on its object's renderer. Awake enters the decal
 * in VehicleDecals, whose Update calls UpdateTexture again later, while Start makes the first
 * lookup and draw. A scheme is kept between draws only when it came from the owned plane and has
 * colours.
 */
#include "menus/VehicleDecal.h"

#include "career/PlaneColorSetup.h"
#include "career/PlayerPlane.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "flight/aircraft/PlaneBody.h"
#include "menus/DecalTextures.h"
#include "menus/VehicleDecals.h"

using namespace eng;

ZEL_REGISTER(VehicleDecal) { r.Field("type", &VehicleDecal::type); }

void VehicleDecal::Awake() { VehicleDecals::Register(this); }

void VehicleDecal::Start() {
    FindColorSetup();
    UpdateTexture();
}

void VehicleDecal::FindColorSetup() {
    colorSetupFromID = false;
    colorSetup.reset();
    PlaneBody* body = PlaneBody::Get(transform());
    if (!body) return;
    if (PlayerPlane* plane = body->GetPlayerPlane()) {
        colorSetup = plane->colorSetup;
        if (colorSetup && !colorSetup->colors.empty()) return;
    }
    colorSetup.reset();
    // Reached without a scheme that has colours: the flag makes every UpdateTexture search again,
    // so one filled in later is picked up.
    colorSetupFromID = true;
}

int32_t VehicleDecal::DecalID() const {
    // A scheme from a short saved text may lack the slot: that reads as no scheme.
    if (!colorSetup || type < 0 || static_cast<size_t>(type) >= colorSetup->decals.size()) return 0;
    return colorSetup->decals[static_cast<size_t>(type)].id;
}

void VehicleDecal::UpdateTexture() {
    if (!colorSetup || colorSetupFromID) FindColorSetup();
    const int32_t id = DecalID();
    if (id < 0) return;
    std::shared_ptr<Texture2D> t = DecalTextures::Get(id);
    if (!t) return;
    if (Renderer* r = GetComponent<Renderer>()) r->material()->SetMainTexture(t);
}
