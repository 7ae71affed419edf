// A unit marker: an icon of the 4 × 4 atlas over its unit that faces the camera, keeps its size on
// screen, shows the unit's health in its colour's alpha when near, offers itself to the edge arrow and
// goes when its unit dies.
#pragma once
#include <array>
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace eng {
class Material;
class Mesh;
class Renderer;
}  // namespace eng
class Hull;
class PlaneBody;

class RadarSymbol : public eng::Component {
    ZEL_COMPONENT(RadarSymbol, eng::Component)
public:
    eng::Handle<PlaneBody> plane;
    /// The quad every marker shares.
    static inline std::shared_ptr<eng::Mesh> mesh;
    /// Marker colour; alpha = health display (0 none).
    eng::Color color;
    /// Step counter of the health display.
    int close = 0;
    eng::Handle<Hull> hull;
    /// Hidden nearer than x and farther than y.
    eng::Vector2 limit{50, 5000};
    float iconScale = 0.07f;
    /// Atlas cell: the marker type − 1.
    int type = 0;
    eng::Handle<eng::Renderer> r;
    std::array<eng::Vector3, 4> vertices{eng::Vector3(-0.5f, 0, 0), eng::Vector3(-0.5f, 1, 0), eng::Vector3(0.5f, 1, 0),
                                         eng::Vector3(0.5f, 0, 0)};
    std::array<eng::Vector2, 4> uv{eng::Vector2(0, 0), eng::Vector2(0, 1), eng::Vector2(1, 1), eng::Vector2(1, 0)};
    std::array<int, 6> triangles{0, 1, 2, 0, 2, 3};

    /// Keeps red, green and blue, clears the health display and writes the material's "_Color".
    void SetColor(eng::Color c);
    /// Selects the atlas cell of marker type `t` and finds the unit's hull.
    void SetType(int t);
    void SetObjective(bool) {}
    void UpdateTexture(int cell);
    /// The atlas offset ((cell mod 4) × 0.25, (cell div 4) × 0.25) on `m`, truncating toward zero.
    static void UpdateTextureOffset(eng::Material* m, int cell);
    static eng::Vector2 CellOffset(int cell);
    void CreateMesh();
    void UpdateMesh();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void WriteColor();
    void SetShown(bool on);
};
