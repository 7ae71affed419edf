// Feeds up to four point lights per render layer to the renderers of that layer through property
// blocks, over the whole scene or over this object's tree.
#pragma once
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector4.h"
#include "engine/render/MaterialProperties.h"
#include "engine/scene/Component.h"

namespace eng {
class Light;
class Renderer;
}

class CustomLightning : public eng::Component {
    ZEL_COMPONENT(CustomLightning, eng::Component)
public:
    /// A block of at most four lights of one layer.
    struct LightData {
        int lightIndex = 0;
        eng::Vector4 posX, posY, posZ, atten;
        std::array<eng::Color, 4> color{eng::Color(0, 0, 0, 1), eng::Color(0, 0, 0, 1), eng::Color(0, 0, 0, 1),
                                        eng::Color(0, 0, 0, 1)};
        std::array<eng::Handle<eng::Light>, 4> lights;
        /// The slots' lights as they were added, to forget a destroyed one.
        std::array<eng::Light*, 4> added{};
        eng::MaterialPropertyBlock propertyBlock;
        uint32_t layerMask = 0;
        int layer = 0;

        bool Add(eng::Light* l);
        void Update(CustomLightning& owner, int slot);
        void Update(CustomLightning& owner);
        void Remove(eng::Light* l);
        void Remove(int slot);
        void Clear();
    };
    struct LightLayer {
        std::vector<LightData> data;
        int nextIndex = 0;
        int layer = 0;
        void Add(eng::Light* l);
        void Clear();
        const eng::MaterialPropertyBlock& GetProperty() const { return data.front().propertyBlock; }
    };

    bool childRenderersOnly = false;
    std::vector<eng::Handle<eng::Renderer>> exceptRenderers;
    std::vector<LightLayer> lightLayers;
    /// Each known light with the culling mask last handled; 0 marks a light that went away.
    std::unordered_map<eng::Light*, uint32_t> trackedLights;

    void TrackLight(eng::Light* l);
    void LightProcess();
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
};
