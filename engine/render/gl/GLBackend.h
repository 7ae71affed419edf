// The OpenGL 3.3 core drawing code shared by the window and the offscreen context (internal).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace eng {

class Camera;
class Material;
class Mesh;
class RenderTexture;
class Shader;
class Texture;
struct ShaderProgram;
enum class CubemapFace;

struct RenderStats {
    int drawCalls = 0;
    int instancedDraws = 0;  // draw calls among drawCalls that drew several renderers at once
    int instances = 0;       // renderers drawn by those calls
    int cameras = 0;
    int culled = 0;
    int culledSmall = 0;  // among culled: in view, but under a pixel across
    int64_t triangles = 0;  // triangles submitted by drawCalls
    int textureUploads = 0;  // textures (re)sent to the driver
    int meshUploads = 0;     // meshes whose vertices or indices were (re)sent
    int64_t meshUploadBytes = 0;  // vertex bytes of those uploads
    int warmUpDraws = 0;  // draws of the loading warm-up (not among drawCalls)
    int mergedDraws = 0;  // draw calls among drawCalls that drew several world-space meshes as one
    int merged = 0;       // renderers drawn by those calls
};

/// What one shader variant's draws cost in fragments since the counts were last cleared.
struct FragmentCount {
    std::string shader;  // the shader's name, then its keywords ("Terrain|SHORE")
    int queue = 0;       // the first draw's render queue
    int draws = 0;
    int64_t shaded = 0;  // fragment shader runs (-1: the driver does not count them)
    int64_t passed = 0;  // samples that passed the depth test
};

class GLBackend {
public:
    /// Sets up GL state for the current context; false when GL 3.3 is missing.
    static bool Init();
    /// Releases everything made (context still current).
    static void Shutdown();
    static bool ready();

    /// Start of each frame's rendering: deletes queued GL objects and clears the screen to opaque black.
    static void BeginFrame();
    /// End of an offscreen frame: waits until it is drawn, as a window's swap would, so frames don't
    /// pile up queued and their time is the drawing's.
    static void FinishFrame();
    /// Sends the draws issued so far to the raster without waiting for them.
    static void Flush();

    /// Draws what the camera sees into target (none: the screen); face >= 0 for a cube face.
    static void RenderCamera(Camera& cam, RenderTexture* target, int face);
    /// Draws every pairing of material and mesh the camera could show and no warm-up has drawn yet,
    /// frustum or not, into one pixel of the screen (cleared again): meshes and textures upload and
    /// the driver compiles its program variants before the pairing first shows. Returns the new
    /// pairings; cameras drawing into textures are skipped.
    static int WarmUp(Camera& cam);
    /// Copies src through mat (or a plain copy) into dst (none: the screen).
    static void Blit(Texture* src, RenderTexture* dst, Material* mat);

    /// Binds a render texture's framebuffer (none: the screen) and returns its pixel size.
    static bool BindTarget(RenderTexture* target, int face, int& w, int& h);
    /// Reads RGBA back from a target (none: the screen), bottom row first.
    static std::vector<Color> ReadPixels(RenderTexture* target, int face, int& w, int& h);
    /// Reads 8-bit RGBA back into `out` (resized, so a kept buffer stops allocating); false when
    /// there is nothing to read.
    static bool ReadPixels32(RenderTexture* target, int face, int& w, int& h, std::vector<Color32>& out);
    static bool CreateTarget(RenderTexture& rt);
    /// Drops a render texture's GL objects when they were made before the backend last started.
    static void ForgetStaleTarget(RenderTexture& rt);
    static void GenerateMips(RenderTexture& rt);

    /// Screen: the window's framebuffer (0) or, offscreen, a render texture of this size.
    static void SetScreen(bool windowed, int width, int height);
    static RenderTexture* offscreenScreen();

    /// The compiled variant for a shader with a material's keywords (instanced: per-instance matrices;
    /// pointLights false: lighting by the sun alone); none when it does not compile.
    static ShaderProgram* Program(Shader& shader, const Material* mat, bool instanced = false, bool pointLights = true);
    /// The same through the material's own cache of its last variants (no look-up by name), for the
    /// lights of the camera being drawn.
    static ShaderProgram* ProgramFor(const Material& mat, bool instanced = false);
    /// Changes at every start and stop of the backend: what was cached against a context is stale.
    static uint64_t generation();
    static unsigned TextureName(Texture& tex);
    static void UploadMesh(const Mesh& mesh);
    /// Staging memory for mesh uploads kept between uploads; above this it is released after the
    /// upload, so only meshes rebuilt every frame (text, particles, trails) keep theirs. Huge: every
    /// staging buffer kept, the benchmarks' baseline.
    static inline size_t uploadScratchKeptBytes = size_t{1} << 20;
    /// What the mesh upload's staging holds now.
    static size_t uploadScratchBytes();

    static RenderStats& stats();
    /// Whether runs of one mesh and material go out as one instanced draw (off: one draw each, the
    /// benchmarks' baseline).
    static inline bool instancing = true;
    /// A perspective view leaves out a renderer whose bounding sphere spans fewer pixels across than
    /// this (0: nothing is left out for its size, the benchmarks' baseline): it could light a pixel
    /// at most here and there.
    static inline float minPixelsAcross = 1.0f;
    /// Whether a camera that no point light reaches draws with programs that leave the point-light
    /// loop out (off: the loop is always there, the benchmarks' baseline). The pictures are the same.
    static inline bool sunOnlyPrograms = true;
    /// Whether world-space meshes of one material side by side in the draw order (trails,
    /// world-space particles) go out as one merged mesh (off: one upload and draw each, the
    /// benchmarks' baseline). The pictures are the same.
    static inline bool mergeWorldSpaceMeshes = true;
    /// Whether the background (queues below 2000: sky, sun, far clouds) is drawn after the solid
    /// opaque surfaces, at the far plane, so its fragments are shaded only where it shows (off: first,
    /// under everything, the benchmarks' baseline). The pictures are the same.
    static inline bool backgroundAfterOpaque = true;
    /// Whether the weather's fog and the sun's light on the ground, roads and buildings are worked
    /// out per vertex where no point light reaches (off: per pixel, the benchmarks' baseline). Within
    /// a triangle they change too slowly to show.
    static inline bool vertexShading = true;
    /// A measuring mode: every draw is wrapped in queries, and its fragments are summed by shader
    /// (slow, as each draw waits for its answer). Off in play.
    static inline bool countFragments = false;
    static const std::vector<FragmentCount>& fragmentCounts();
    static void ClearFragmentCounts();
};

}  // namespace eng
