// Picks an aircraft model's paint scheme (its own id, or its nation's colour for the mission's biome)
// and puts the painted material on the model's paint slots.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class PlaneColorSetup;
class PlayerPlane;
namespace eng {
class Material;
class Renderer;
class Texture;
}

class ChangeMaterial : public eng::Component {
    ZEL_COMPONENT(ChangeMaterial, eng::Component)
public:
    static constexpr int kBiomes = 5;
    static constexpr int kNationRows = 5;
    /// Scheme ids by nation row (us, en, rus, ger, jap) and biome (england, europe, tropical, winter,
    /// desert). Every nation has a row, so no lookup reads past the table.
    static const std::array<int32_t, kNationRows * kBiomes> col;
    static constexpr int32_t kKamikazeScheme = 450;

    /// eNation of the model.
    int32_t nation = 0;
    /// Renderers to paint; none listed paints every renderer of the model.
    std::vector<eng::Handle<eng::Renderer>> renderers;
    /// The scheme id; -1 takes the nation's colour.
    int32_t id = -1;
    /// The owned plane the model shows, taken from the aircraft body when first needed.
    std::shared_ptr<PlayerPlane> pp;
    std::shared_ptr<eng::Material> material;
    bool initialized = false;
    /// A custom scheme or a given material is on the model.
    bool custom = false;
    /// The model's own colour texture, or none.
    std::shared_ptr<eng::Texture> baseTex;

    void SetColorID(int32_t newID, int32_t decalResolution);
    void SetColorID(int32_t newID, int32_t decalResolution, std::shared_ptr<eng::Material>& target);
    /// Renders the custom scheme into this model's own material and keeps it as the owned plane's.
    void SetColorSetup(PlaneColorSetup& setup, int32_t decalResolution);
    void SetColorSetup(const std::shared_ptr<eng::Material>& m);
    /// Renders the valid scheme into `material` without touching the renderers (the mission's
    /// preload leaves the shared material in the cache this way).
    void LoadDefaultTexture();
    void CreateDefaultTexture(std::shared_ptr<eng::Material>& target, int32_t size);
    int32_t GetValidId() const { return id >= 0 ? id : GetNationColor(nation); }
    int32_t GetId() const { return id; }

    static int32_t GetNationColor(int32_t nation);
    static int32_t GetNationColor(int32_t nation, const char* templateName) { return (void)templateName, GetNationColor(nation); }
    static int32_t GetNationAreaColor(int32_t nation, int32_t biome);
    static int32_t GetPlaneColorID(int32_t colorId, const char* templateName) { return (void)templateName, colorId; }

    void Awake() override;
    void Start() override;

private:
    struct Slots {
        eng::Handle<eng::Renderer> renderer;
        std::vector<int> paint;
    };
    /// The paint slots of each renderer, found once from the model's own material names.
    std::vector<Slots> slots_;
    void FindSlots();
    void PutOnRenderers(const std::shared_ptr<eng::Material>& m);
    PlayerPlane* OwnedPlane();
};
