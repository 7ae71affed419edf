// The close clouds the player flies among: sprites scattered over a 6000 m square, kept at least
// 350 m above the ground, in one mesh whose triangle list is re-sorted back to front every few
// seconds. The sort spreads its comparisons over frames, in whole rows of about 200.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace eng {
class Mesh;
}

struct CloudSegment {
    /// The cloud's index at creation; its four vertices are 4 * triangle to 4 * triangle + 3.
    int32_t triangle = 0;
    /// Squared distance to the viewer / 1000, taken when a sort starts.
    float dist = 0;
    eng::Vector3 offset;
    /// Origin of the cloud's tile in the 4 x 4 atlas.
    eng::Vector2 uv;

    /// The atlas tile of the next cloud; cycles through 0..15 across layers.
    static inline int32_t uvIndex = 0;
};

/// Corner data of every cloud sprite and distant cloud quad, read by the cloud shaders.
extern const std::array<eng::Color, 4> kCloudCornerColors;

/// A cloud layer's mesh: the one on its mesh filter, cleared, else a new one (put on the filter).
std::shared_ptr<eng::Mesh> CloudLayerMesh(eng::Component& layer, const char* name);

class CloudArea : public eng::Component {
    ZEL_COMPONENT(CloudArea, eng::Component)
public:
    static constexpr float kResortPeriod = 2.31f;
    /// Comparisons after which the sort waits for the next frame (at the end of a row).
    static constexpr int kComparisonsPerFrame = 200;
    static constexpr float kMinHeightAboveGround = 350;

    float spread = 3000;
    std::vector<CloudSegment> segments;
    int32_t segmentsCount = 0;
    /// Game time when the next re-sort may start.
    float time = 0;
    bool lastSortSuccesful = false;
    bool sorting = false;
    /// A finished sort changed the order that the triangle list does not show yet.
    bool trianglesStale = false;
    std::shared_ptr<eng::Mesh> mesh;
    /// Frames the last sort waited after its distances (for tests and the profiler).
    int lastSortFrames = 0;

    static inline eng::Handle<CloudArea> instance;

    /// Rebuilds the layer with max(count, 5) clouds; a count of 0 or less hides it.
    static void Create(int32_t count);
    static void Hide();

    void CreateInt(int32_t count);
    /// The viewer the sort measures from: flight camera, else editor camera, else the origin.
    static eng::Vector3 ViewerPosition();

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void BuildMesh();
    void BuildTriangles();
    eng::Routine Sort();
    eng::Routine UpdateSort();
    /// Counts rebuilds, so that a sort running over an earlier build gives up.
    uint64_t build_ = 0;
};

/// Marks a cloud object in a scene; no behaviour.
class Cloud : public eng::Component {
    ZEL_COMPONENT(Cloud, eng::Component)
};

/// Marks a scene's cloud root; no behaviour.
class CloudSystem : public eng::Component {
    ZEL_COMPONENT(CloudSystem, eng::Component)
};
