// The scene's pool of projectiles, handed out by model. Templates are placed once, inactive, under the
// manager; instances are clones of them and are reused by model, never destroyed during the scene.
#pragma once
#include <array>
#include <memory>
#include <vector>

#include "combat/projectiles/MissileTypes.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace eng {
class GameObject;
class Material;
}  // namespace eng
class Hull;
class Missile;

class MissileManager : public eng::Component {
    ZEL_COMPONENT(MissileManager, eng::Component)
public:
    int arraySize = 256;
    /// Instances made so far; they fill `data` from index 0 without gaps.
    int missilesNum = 0;
    static inline eng::Handle<MissileManager> instance;
    std::vector<eng::Handle<Missile>> data;
    /// Indexed by model number; none where a model has no template.
    std::array<eng::Handle<Missile>, kMissileModelMax + 1> templates{};

    /// A free projectile of model `m`, ready for launch, or none (logged at the pool's limit).
    static Missile* Get(eMissileModel m, Hull* hull = nullptr);
    /// Creates the scene object "Missile Manager" with its component.
    static void Init();
    static Missile* GetTemplate(eMissileModel m, bool logError);
    static eng::GameObject* GetDummyTemplate(eMissileModel m);
    /// The dummy, and the offset from the template's hook to the template's own position.
    static bool GetDummyTemplate(eMissileModel m, eng::GameObject*& dummy, eng::Vector3& hookOffset);

    // Template values; a model without template gives the defaults of a new projectile.
    static eMissileType GetMissileType(eMissileModel m);
    static float GetSpeed(eMissileModel m);
    static float GetDamage(eMissileModel m);
    static float GetUsedFuel(eMissileModel m);
    static float GetGlideBombAngle(eMissileModel m);
    static eng::Material* GetIcon(eMissileModel m, bool logError);
    static eng::Material* GetTargetIcon(eMissileModel m, bool logError);
    static eng::Material* GetTargetIconMission(eMissileModel m, bool logError);
    static eng::Material* GetIconB(eMissileModel m, bool logError);

    void Awake() override;
    void OnDestroy() override;

private:
    static eng::Material* Icon(eMissileModel m, bool logError, std::shared_ptr<eng::Material> Missile::*which);
    void Initialize();
    Missile* Find(eMissileModel m);
    /// Parent of the placed templates: inactive, so templates run no steps.
    eng::Handle<eng::GameObject> templateRoot_;
};
