// The colour-style screen pass: the world camera draws into an off-screen texture (smaller on dense
// screens) that a full-screen quad before the interface camera shows through one of ten style
// materials; the material's gain dims a little while the viewer looks into the sun.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace eng {
class Camera;
class Material;
class RenderTexture;
class Renderer;
}  // namespace eng

class ColorSetup : public eng::Component {
    ZEL_COMPONENT(ColorSetup, eng::Component)
public:
    /// What a set-up was made for. Compared field by field: a sum of them lets different screens
    /// (or the switch and a one-pixel width change) meet on the same number.
    struct SettingsKey {
        bool enabled = false;
        int width = 0;
        int height = 0;
        bool operator==(const SettingsKey& o) const {
            return enabled == o.enabled && width == o.width && height == o.height;
        }
        bool operator!=(const SettingsKey& o) const { return !(*this == o); }
    };

    static constexpr int kStyles = 10;

    /// The full-screen quad in front of the interface camera.
    eng::Handle<eng::GameObject> quad;
    /// The world camera that draws into the texture.
    eng::Handle<eng::Camera> cam;
    /// A second camera drawing into the same texture, when set.
    eng::Handle<eng::Camera> cam2;
    /// Render scale, 0.5 to 1 (-1 until the first set-up).
    float resolution = -1;
    eng::Handle<eng::Renderer> quadr;
    SettingsKey currentSettingsChecksum;

    static inline std::shared_ptr<eng::RenderTexture> renderTexture;
    static inline std::array<std::shared_ptr<eng::Material>, kStyles> materials;
    static inline bool materialsLoaded = false;
    static inline int32_t colorStyle = 0;
    static inline eng::Handle<ColorSetup> instance;

    /// Chooses the style (0 hangar, biome + 1, 8 message box, 9 night) and shows it on the quad.
    static void Set(int32_t style);
    /// Rebuilds the texture and the quad for the current screen; true.
    static bool Change();
    /// False while the developer switch dontUseColorSetup is set.
    static bool IsEnabled();
    /// "width" "x" "height" of the world's render size; empty without an instance.
    static std::string GetResolutionText();
    static SettingsKey GetChangedSettingsChecksum();
    /// The render scale for a screen: full size up to 768 pixels high or with no dpi known,
    /// else 300 / dpi within 0.5 to 1.
    static float ResolutionFor(int screenHeight, float dpi);
    static void LoadMaterials();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool ChangeInt();
    /// The quad's renderer, once a quad is set.
    void TakeQuadRenderer();
};
