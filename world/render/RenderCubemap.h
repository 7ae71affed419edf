// Cube maps for the shaders: RenderCubemap takes the surroundings once, a few frames after a scene
// starts, into a small shared cube map ("_SkyCube"); ComputeDiffuseEnvironmentMap turns a cube map
// into its diffuse (irradiance) map, "_CubeL" on a list of materials.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace eng {
class Camera;
class Cubemap;
class Material;
class Transform;
}  // namespace eng

class RenderCubemap : public eng::Component {
    ZEL_COMPONENT(RenderCubemap, eng::Component)
public:
    int32_t skipFrames = 5;
    /// Where the cube map is taken; this object when none.
    eng::Handle<eng::Transform> cameraPos;
    /// Texels per face of a newly made cube map: 4 in a mission, 16 elsewhere, set before rendering.
    int32_t cubemapSize = 32;
    /// Shown only while the cube map renders.
    eng::Handle<eng::GameObject> inside;
    /// Hidden only while the cube map renders.
    eng::Handle<eng::GameObject> outside;
    eng::Handle<eng::Camera> cam;

    /// The shared sky cube map, made once per run by the first render. Faces are read back from the
    /// GPU, so the shaders and the diffuse filter see the same texels.
    static inline std::shared_ptr<eng::Cubemap> cubemap;

    void RenderCM();
    /// Renders the faces of the mask (bit k = face k; 63 all).
    void UpdateWholeCubemapNow(int32_t faceMask);
    /// The texel becomes the mean of the 2 x 2 texels from (x, y) to (x + 1, y + 1).
    static void BlurPixel(int face, int x, int y);

    void Start() override;

private:
    eng::Routine Begin();
};

class ComputeDiffuseEnvironmentMap : public eng::Component {
    ZEL_COMPONENT(ComputeDiffuseEnvironmentMap, eng::Component)
public:
    std::vector<std::shared_ptr<eng::Material>> mat;
    std::shared_ptr<eng::Cubemap> filteredCubeMap;

    /// Filters the cube map and sets the result as "_CubeL" on every material of `mat`.
    void ComputeConvolution(const std::shared_ptr<eng::Cubemap>& source);
    /// The direction of a texel centre; (0, 0, 0) for a face outside 0..5.
    static eng::Vector3 getDirection(int face, int x, int y, int size);
    /// Writes the mean of two (or three) texels back into each of them.
    static void setFaceAverage(eng::Cubemap& c, int f0, int x0, int y0, int f1, int x1, int y1);
    static void setCornerAverage(eng::Cubemap& c, int f0, int x0, int y0, int f1, int x1, int y1, int f2, int x2,
                                 int y2);
    /// The diffuse map of a source cube map (same size, RGB with mipmaps).
    static std::shared_ptr<eng::Cubemap> Convolve(const eng::Cubemap& source);

    void OnDisable() override;
};
