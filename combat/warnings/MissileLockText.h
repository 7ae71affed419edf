// The HUD's lock warning: a missile lock while rockets come at the flown aircraft (kept at least 0.8 s),
// else a radar lock while an enemy radar tracks it.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace eng {
class GameObject;
}
class FlareDefenseSystem;
class PlaneBody;

class MissileLockText : public eng::Component {
    ZEL_COMPONENT(MissileLockText, eng::Component)
public:
    static constexpr float kCheckPeriod = 0.2f;
    static constexpr float kMissileMinShow = 0.8f;

    eng::Handle<eng::GameObject> missileLock;
    eng::Handle<eng::GameObject> radarLock;
    /// Game time of the next check.
    float time = 0;
    float showMissileTime = 0;
    eng::Handle<PlaneBody> plane;
    eng::Handle<FlareDefenseSystem> flareDefenseSystem;
    static inline eng::Handle<MissileLockText> instance;

    /// Checks again in the next frame.
    static void MissileLaunchedAtPlayer();
    void ShowMissile();
    void ShowRadar();
    void Hide();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};
