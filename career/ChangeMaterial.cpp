#include "career/ChangeMaterial.h"

#include "career/PlaneColorSetup.h"
#include "career/PlayerPlane.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Reflect.h"
#include "flight/aircraft/PlaneBody.h"

ZEL_REGISTER(ChangeMaterial) { r.Field("id", &ChangeMaterial::id); }

void ChangeMaterial::SetColorID(int32_t newID, int32_t res) {
    id = newID;
    decalResolution = res;
}

void ChangeMaterial::SetColorSetup(const PlaneColorSetup& setup, int32_t res) {
    decalResolution = res;
    std::shared_ptr<eng::Material> mat;
    for (eng::Renderer* r : gameObject()->GetComponentsInChildren<eng::Renderer>(true)) {
        if (eng::Material* m = r->sharedMaterial()) {
            mat = eng::Material::Copy(*m);
            break;
        }
    }
    if (!mat) return;
    if (!setup.colors.empty()) mat->SetColor(setup.colors[0]);
    SetColorSetup(mat);
    if (PlaneBody* body = GetComponent<PlaneBody>(); body && body->playerPlane) body->playerPlane->decalMaterial = mat;
}

void ChangeMaterial::SetColorSetup(const std::shared_ptr<eng::Material>& material) {
    if (!material) return;
    for (eng::Renderer* r : gameObject()->GetComponentsInChildren<eng::Renderer>(true)) r->SetSharedMaterial(material);
}
