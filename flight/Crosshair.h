// The sight of the flown aircraft: a gun sight 200 ahead on its roll node, a bomb sight on the
// predicted impact point (or along the glide line of gliding bombs), and a rear-gun sight steered by
// the rear-gun stick. The camera looks at it.
#pragma once
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng
class PlaneBody;

enum class eCrosshairType { forward = 0, bomb = 1, back = 2 };

class Crosshair : public eng::Component {
    ZEL_COMPONENT(Crosshair, eng::Component)
public:
    /// Sight graphics: 0 bomb, 1 gun (forward and back), 2 gliding bomb.
    std::vector<eng::Handle<eng::GameObject>> crosshairs;
    eng::Handle<PlaneBody> myPlane;
    /// Height correction of the bomb impact prediction.
    float hMul = 1.1f;
    /// Offset of the gliding-bomb sight along the camera's up axis.
    float glidingCrosshairY = -1.2f;
    /// Offset of the camera along the aircraft's up axis in gliding-bomb view.
    float glidingCameraY = -1;
    eCrosshairType type = eCrosshairType::forward;
    /// Glide angle of the bay's bombs in degrees; 0 for ordinary bombs or no bay.
    float glideBombAngle = 0;
    /// Where the rear-gun sight is drawn towards while the steering has an aim target.
    eng::Vector3 aimTargetPos;
    float aimTargetMul = 0;

    static inline eng::Handle<Crosshair> instance;
    /// The sight's transform; none while no sight exists.
    static inline eng::Handle<eng::Transform> t;

    /// Makes the sight on first use and places it for `p` and `type`.
    static void Setup(PlaneBody* p, eCrosshairType type);
    /// All sight graphics off.
    static void Hide();
    static bool IsBomb();
    static bool IsGlidingBomb();
    static bool IsBack();
    /// (cos a × f.x, sin a, cos a × f.z) for angle a in degrees, f being p's forward axis with its
    /// vertical part set to 0 (not renormalised); along the world forward axis without an aircraft.
    static eng::Vector3 GetGlideBombDir(PlaneBody* p, float angle);
    /// Throw distance ahead of the point below the aircraft for height h and speed s.
    static float ThrowDistance(float h, float s, float hMul);

    /// Shows graphic `index` alone; -1 hides all.
    void ShowType(int index);
    /// Places the sight for the frame.
    void UpdatePosition();

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
};
