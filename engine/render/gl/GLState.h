// State shared by the GL backend's parts: the globals block, cached GL state and the helpers the
// resource, queue and submission code share (internal to engine/render/gl).
#pragma once
#include <array>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector4.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/GLBackend.h"

namespace eng {

class Mesh;
class Renderer;
enum class BlendMode;
enum class TextureFormat;

namespace gl {

constexpr int kMaxPointLights = 8;

// Mirrors the std140 block every shader sees as ZelGlobals.
struct GlobalBlock {
    float matrixV[16], matrixP[16], matrixVP[16], matrixInvV[16];
    float cameraPos[4], screenParams[4], time[4], ambient[4], fogColor[4], fogParams[4];
    float sunDir[4], sunColor[4], lightCount[4];
    float pointPos[kMaxPointLights][4];
    float pointColor[kMaxPointLights][4];
    float globals[Shader::kMaxGlobals][4];
};

/// One sub-mesh of one renderer with one material, as the camera queues it.
struct DrawItem {
    Renderer* renderer;
    Mesh* mesh;
    Material* material;
    int submesh;
    int queue;
    float distance;
};

struct State {
    bool ready = false;
    unsigned ubo = 0;
    unsigned blitVao = 0, blitVbo = 0;
    bool windowed = false;
    int screenW = 1280, screenH = 720;
    std::shared_ptr<RenderTexture> screen;
    std::shared_ptr<Material> blitMaterial;
    RenderStats stats;
    GlobalBlock block{};
    // Cached GL state.
    int blend = -1, cull = -1, zwrite = -1, ztest = -1, frontCW = -1;
    unsigned program = 0;
    // A camera's draw lists, kept so drawing allocates nothing once they have grown.
    std::vector<DrawItem> opaque, transparent;
    // Per-instance matrices of one instanced draw, and the vertex data of mesh uploads, kept likewise.
    unsigned instanceVbo = 0;
    std::vector<float> instanceData;
    std::vector<float> vertexScratch;
    std::vector<uint32_t> indexScratch;
    uint64_t generation = 1;
    // Whether the camera being drawn is lit by point lights; without any, programs drop their loop.
    bool pointLights = false;
    // Meshes that hold a run of world-space meshes merged for one draw, one per run of a camera's
    // list (a buffer drawn from earlier in the frame is not written again), and their streams.
    std::vector<std::shared_ptr<Mesh>> merged;
    size_t mergedUsed = 0;
    std::vector<Vector3> mergedPos, mergedNormals;
    std::vector<Vector4> mergedTangents;
    std::vector<Vector2> mergedUV, mergedUV2;
    std::vector<Color> mergedColors;
    std::vector<uint32_t> mergedIndices;
    // Pairings of material and mesh (by id) drawn by a warm-up, and those met in the current one.
    std::set<std::pair<uint64_t, uint64_t>> warmed, warmedNow;
    // The counting mode's queries (samples passed, fragment shader runs) and its sums by shader.
    unsigned countQueries[2] = {0, 0};
    int canCountShaded = -1;  // -1: not asked yet
    std::vector<FragmentCount> fragmentCounts;
};

/// Counts the fragments of the draws issued while it lives, for the material's shader, when the
/// counting mode is on.
class FragmentCountScope {
public:
    explicit FragmentCountScope(const Material& mat);
    ~FragmentCountScope();
    FragmentCountScope(const FragmentCountScope&) = delete;
    FragmentCountScope& operator=(const FragmentCountScope&) = delete;

private:
    const Material* mat_ = nullptr;
};

State& S();

void CopyMatrix(float* dst, const Matrix4x4& m);
void Copy4(float* dst, float a, float b, float c, float d);
void SetBlend(BlendMode b);
void SetRasterState(const Shader& sh, bool mirrored);
void ResetStateCache();
void UseProgram(unsigned p);
/// Which vertex streams a mesh has (bit 0 position ... bit 5 colour), as its upload lays them out.
uint32_t VertexLayout(const Mesh& mesh);


/// Frustum planes (a, b, c, d) from a GL clip matrix; inside when a*x+b*y+c*z+d >= 0.
std::array<Vector4, 6> FrustumPlanes(const Matrix4x4& vp);
bool Visible(const std::array<Vector4, 6>& planes, const Bounds& b);
/// The camera's draw lists: visible renderers in its layers, opaque in the order their materials
/// were made, transparent back to front. The lists are cleared first.
void QueueDraws(const Camera& cam, const std::array<Vector4, 6>& planes, Vector3 eye, Vector3 camFwd,
                std::vector<DrawItem>& opaque, std::vector<DrawItem>& transparent);

}  // namespace gl
}  // namespace eng
