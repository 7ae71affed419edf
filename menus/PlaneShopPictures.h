// Menu pictures of shop aircraft in their default paint, one per template, kept until released.
#pragma once
#include <map>
#include <memory>

#include "menus/PlanePicture.h"

namespace eng {
class Material;
class RenderTexture;
class Template;
}  // namespace eng

class PlaneShopPictures {
public:
    static inline std::map<std::shared_ptr<eng::Template>, std::shared_ptr<PlanePicture::Data>> cache;
    /// The paint material of the shop pictures, released with the cache.
    static inline std::shared_ptr<eng::Material> material;

    static void Initialize();
    static std::shared_ptr<eng::RenderTexture> Get(const std::shared_ptr<eng::Template>& tmpl);
    static void Release();
    static void ReleasePictures();
};
