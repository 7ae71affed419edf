/*
 * Makes a shop picture by instantiating the template, painting the copy, rendering it and
 * destroying it again. Later calls for the same template get the stored texture. The cache is
 * static and keyed by shared pointers, so it also keeps its templates alive until it is cleared.
 */
#include "menus/PlaneShopPictures.h"

#include "career/ChangeMaterial.h"
#include "engine/base/TestReset.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "flight/aircraft/PlaneBody.h"
#include "menus/ColorsList.h"

using namespace eng;

namespace {
[[maybe_unused]] const bool kPlaneShopPicturesTestReset = TestReset::Register(50, [] {
    PlaneShopPictures::cache.clear();
    PlaneShopPictures::material.reset();
});
}

void PlaneShopPictures::Initialize() { cache.clear(); }

std::shared_ptr<RenderTexture> PlaneShopPictures::Get(const std::shared_ptr<Template>& tmpl) {
    if (!tmpl) return nullptr;
    if (auto it = cache.find(tmpl); it != cache.end()) return it->second->texture;
    GameObject* copy = tmpl->Instantiate();
    if (!copy) return nullptr;
    std::shared_ptr<RenderTexture> texture;
    if (PlaneBody* body = copy->GetComponent<PlaneBody>()) {
        if (auto* cm = copy->GetComponent<ChangeMaterial>()) cm->SetColorID(cm->id, ColorsList::res);
        if (auto data = PlanePicture::Render(body)) {
            // Only a successful render is stored, so a failed one is tried again at the next call.
            cache[tmpl] = data;
            texture = data->texture;
        }
    }
    Object::Destroy(copy);
    return texture;
}

void PlaneShopPictures::Release() {
    material.reset();
    ReleasePictures();
}

void PlaneShopPictures::ReleasePictures() {
    // Each picture is released explicitly first, because clearing the map only drops its own
    // references.
    for (auto& [t, d] : cache) d->Release();
    cache.clear();
}
