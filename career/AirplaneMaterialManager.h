// Paints aircraft at run time: a paint scheme is rendered through its mask into a texture that
// becomes the model's colour texture. Materials of built-in schemes are shared by scheme id; those
// made for custom schemes are tracked so the hangar can release them. Kept alive across scenes.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

class ChangeMaterial;
class PlaneColorSetup;
class PlayerPlane;
namespace eng {
class Material;
class Texture;
class Texture2D;
}

class AirplaneMaterialManager : public eng::Component {
    ZEL_COMPONENT(AirplaneMaterialManager, eng::Component)
public:
    static constexpr int kMaskSlots = 64;
    /// Size of a built-in scheme's texture when none is asked for.
    static constexpr int kDefaultSize = 512;

    /// The material every paint material copies.
    std::shared_ptr<eng::Material> baseMaterial;
    /// Renders a scheme: "_BaseTex", the colour array "_Colors" and the mask as the source.
    std::shared_ptr<eng::Material> masksMaterial;
    std::shared_ptr<eng::Material> decalMaterial;

    std::unordered_map<int32_t, std::shared_ptr<eng::Material>> cacheMaterials;
    std::array<std::shared_ptr<eng::Texture2D>, kMaskSlots> maskB;
    std::vector<std::shared_ptr<eng::Material>> trackedCustom;
    /// Materials released once every object of their list is gone, in registration order.
    std::vector<std::pair<std::shared_ptr<eng::Material>, std::vector<eng::Handle<eng::GameObject>>>> disposeAfterDestroyed;

    static inline AirplaneMaterialManager* instance = nullptr;
    static inline std::shared_ptr<PlaneColorSetup> cachedSetup;
    static inline int32_t cachedSetupId = -1;
    /// Paint materials made in this run (a shared one counts once): what the preload is measured by.
    static inline int64_t materialsMade = 0;

    /// A kept-alive manager on a new scene object, unless one exists; the start-up calls it.
    static AirplaneMaterialManager* CreateInstance();

    static std::shared_ptr<PlaneColorSetup> GetColorSetupByID(int32_t id);
    static std::shared_ptr<PlaneColorSetup> GetDefaultColorSetup();
    static std::shared_ptr<PlaneColorSetup> GetColorSetup(const PlayerPlane* plane);
    static std::shared_ptr<PlaneColorSetup> GetColorSetup(const ChangeMaterial* cm);

    /// Paints a built-in scheme into the material reference (the shared one when it is large enough).
    static void Generate(int32_t schemeId, std::shared_ptr<eng::Material>& material,
                         std::shared_ptr<eng::Texture> baseTex, int32_t size);
    /// Paints a custom scheme; the material made is tracked, not cached.
    static void GenerateS(PlaneColorSetup& scheme, std::shared_ptr<eng::Material>& material,
                          std::shared_ptr<eng::Texture> baseTex, int32_t size);

    /// Frees the material's render texture at once and forgets the material.
    static void Dispose(const std::shared_ptr<eng::Material>& material);
    static void Dispose(PlayerPlane& plane);
    static void DisposeRef(std::shared_ptr<eng::Material>& material);
    static void ReleaseAll();
    static void DisposeAfterObjectsDestroyed(const std::shared_ptr<eng::Material>& material,
                                             std::vector<eng::Handle<eng::GameObject>> objects);

    /// The cached material of a built-in scheme, or none.
    static std::shared_ptr<eng::Material> CachedMaterial(int32_t schemeId);
    static bool IsCached(const eng::Material* material);
    /// The mask of an id, loaded on first use; id 0 (no mask) is the plain upper/under split.
    static std::shared_ptr<eng::Texture2D> GetMask(int32_t texBid);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static std::shared_ptr<eng::Material> GenerateIntS(PlaneColorSetup& scheme, int32_t id,
                                                       std::shared_ptr<eng::Material>& material,
                                                       std::shared_ptr<eng::Texture> baseTex, int32_t size);
    std::shared_ptr<eng::Texture2D> plainMask_;
};
