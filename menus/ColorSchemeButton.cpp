/*
 * Finds the ready-made setup for the nation and biome, copies its colours and two textures into
 * the plane's own scheme, saves, and repaints the model.
 */
#include "menus/ColorSchemeButton.h"

#include "career/AirplaneMaterialManager.h"
#include "career/ChangeMaterial.h"
#include "career/PlaneColorSetup.h"
#include "career/Player.h"
#include "career/PlayerPlanes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "menus/PaintDecalList.h"

using namespace eng;

ZEL_REGISTER(ColorSchemeButton) {
    r.Field("biome", &ColorSchemeButton::biome);
    r.Message("Click", &ColorSchemeButton::Click);
}

void ColorSchemeButton::Click() {
    const int32_t id = ChangeMaterial::GetNationAreaColor(static_cast<int32_t>(Player::GetNation()), static_cast<int32_t>(biome));
    PlaneColorSetup* own = PaintDecalList::InitializePlaneColorSetup();
    // Both lookups come before the first write, so a failed one leaves the scheme unchanged and
    // unsaved.
    if (!own) return;
    std::shared_ptr<PlaneColorSetup> s = AirplaneMaterialManager::GetColorSetupByID(id);
    if (!s) return;
    // Values are copied, so later edits of the plane's scheme do not reach the ready-made one.
    // With 4 colours against 6, the last two of the plane's own stay.
    for (size_t i = 0; i < s->colors.size() && i < own->colors.size(); ++i) own->colors[i] = s->colors[i];
    own->texAid = s->texAid;
    own->texBid = s->texBid;
    Player::Save();
    GameObject* model = PlayerPlanes::currentPlane.get();
    if (ChangeMaterial* cm = model ? model->GetComponent<ChangeMaterial>() : nullptr) cm->SetColorSetup(*own, 0);
}
