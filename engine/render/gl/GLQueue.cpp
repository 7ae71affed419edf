// The GL backend's draw queue: what a camera sees, culled by its frustum and sorted for drawing.
#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/GpuTypes.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GLState.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace eng::gl {

// Takes the planes straight from the view-projection rows. A point is inside when -w <= x <= w,
// and likewise for y and z, so row 3 plus or minus another row gives a plane whose dot product
// with (x, y, z, 1) is not negative inside. The planes are not normalised: their values serve for
// sign tests, not as distances.
std::array<Vector4, 6> FrustumPlanes(const Matrix4x4& vp) {
    std::array<Vector4, 6> p;
    Vector4 r0 = vp.GetRow(0), r1 = vp.GetRow(1), r2 = vp.GetRow(2), r3 = vp.GetRow(3);
    p[0] = r3 + r0;
    p[1] = r3 - r0;
    p[2] = r3 + r1;
    p[3] = r3 - r1;
    p[4] = r3 + r2;
    p[5] = r3 - r2;
    return p;
}

// Rejects a box lying wholly behind one plane. r is the box's reach along the plane normal: for
// plane (1, 0, 0, 5) and x extent 2, a centre at x = -6 gives -1 + 2 = 1 and stays, while x = -8
// gives -3 + 2 = -1 and goes. A box outside near a frustum corner can still pass, which costs a
// draw but loses nothing visible.
bool Visible(const std::array<Vector4, 6>& planes, const Bounds& b) {
    for (const Vector4& p : planes) {
        float r = b.extents.x * std::fabs(p.x) + b.extents.y * std::fabs(p.y) + b.extents.z * std::fabs(p.z);
        float d = p.x * b.center.x + p.y * b.center.y + p.z * b.center.z + p.w;
        if (d + r < 0) return false;
    }
    return true;
}

void QueueDraws(const Camera& cam, const std::array<Vector4, 6>& planes, Vector3 eye, Vector3 camFwd,
                std::vector<DrawItem>& opaque, std::vector<DrawItem>& transparent) {
    State& s = S();
    opaque.clear();
    transparent.clear();
    // Pixels per metre of size at one metre's distance; 0 where nothing is left out for its size.
    float pixelsAtOneMetre = 0;
    // For example, 1080 pixels high at a 90 degree field of view gives 1080 / (2 * 1) = 540.
    // Orthographic views skip the size test, as size there does not shrink with distance.
    if (!cam.orthographic && GLBackend::minPixelsAcross > 0 && cam.fieldOfView > 0)
        pixelsAtOneMetre = static_cast<float>(cam.pixelHeight()) / (2 * std::tan(cam.fieldOfView * 0.5f * Mathf::Deg2Rad));
    for (Renderer* rnd : Renderer::All()) {
        GameObject* go = rnd->gameObject();
        if (!go || !rnd->isVisibleToCameras()) continue;
        if (((1u << (go->layer() & 31)) & static_cast<unsigned>(cam.cullingMask)) == 0) continue;
        // Called before the mesh, materials and bounds are read, and only for renderers that
        // passed the visibility and layer tests.
        rnd->PrepareDraw();
        Mesh* mesh = rnd->drawMesh();
        const auto& mats = rnd->sharedMaterials();
        if (!mesh || mats.empty() || mesh->vertexCount() == 0) continue;
        bool mustDraw = false;
        // One material with the flag exempts the whole renderer from both the frustum and the size
        // test.
        for (const auto& m : mats) mustDraw |= m && m->disableFrustumCulling;
        Bounds wb = rnd->bounds();
        if (!mustDraw && !Visible(planes, wb)) {
            ++s.stats.culled;
            continue;
        }
        if (!mustDraw && pixelsAtOneMetre > 0) {
            const float across = 2 * wb.extents.magnitude() * pixelsAtOneMetre;
            // Multiplying by the distance instead of dividing avoids a division by zero at the
            // eye. With 540 from above and a bounding radius of 0.5, across is 540, so at a
            // threshold of 1 the renderer is dropped beyond 540 metres.
            if (across < GLBackend::minPixelsAcross * (wb.center - eye).magnitude()) {
                ++s.stats.culled;
                ++s.stats.culledSmall;
                continue;
            }
        }
        // Depth along the view direction, not straight-line distance; the transparent sort uses
        // it.
        float dist = Vector3::Dot(wb.center - eye, camFwd);
        int subs = std::max(mesh->subMeshCount(), 1);
        for (int sm = 0; sm < subs; ++sm) {
            // More materials than sub-meshes draw the last sub-mesh again, as usual.
            Material* mat = mats[static_cast<size_t>(std::min<int>(sm, static_cast<int>(mats.size()) - 1))].get();
            if (!mat || !mat->shader()) continue;
            // With fewer materials than sub-meshes the last material is reused: three sub-meshes
            // and two materials draw the third with material 1. Queue 2500 still counts as opaque,
            // 2501 as transparent.
            DrawItem item{rnd, mesh, mat, std::min(sm, mesh->subMeshCount() - 1), mat->renderQueue(), dist};
            (item.queue > 2500 ? transparent : opaque).push_back(item);
        }
        for (size_t extra = static_cast<size_t>(subs); extra < mats.size(); ++extra) {
            Material* mat = mats[extra].get();
            if (!mat || !mat->shader() || mesh->subMeshCount() == 0) continue;
            DrawItem item{rnd, mesh, mat, mesh->subMeshCount() - 1, mat->renderQueue(), dist};
            (item.queue > 2500 ? transparent : opaque).push_back(item);
        }
    }
    std::stable_sort(opaque.begin(), opaque.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        // By creation order rather than address, so the draw order is the same from run to run.
        if (a.material != b.material) return a.material->InstanceId() < b.material->InstanceId();
        // One mesh's draws side by side, so they can go out as one instanced draw.
        if (a.mesh != b.mesh) return a.mesh->InstanceId() < b.mesh->InstanceId();
        return a.renderer->sequence() < b.renderer->sequence();
    });
    // Blending depends on order, so within a queue and sorting order the farther renderer goes
    // first: distance 10 before distance 4. Draws of one renderer stay in sub-mesh order, and the
    // stable sort keeps extra materials on the last sub-mesh in list order.
    std::stable_sort(transparent.begin(), transparent.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.renderer->sortingOrder != b.renderer->sortingOrder) return a.renderer->sortingOrder < b.renderer->sortingOrder;
        if (a.renderer != b.renderer) {
            if (a.distance != b.distance) return a.distance > b.distance;
            return a.renderer->sequence() < b.renderer->sequence();
        }
        return a.submesh < b.submesh;
    });
}

}  // namespace eng::gl
