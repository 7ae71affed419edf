// The player's steering of the running mission: the flown aircraft with its hull, the nose-line
// test and the crash flag that the aircraft body reports.
#pragma once
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace eng {
class GameObject;
class Material;
}  // namespace eng
class CannonAI;
class Hull;
class PlaneBody;

class PlaneSteering : public eng::Component {
    ZEL_COMPONENT(PlaneSteering, eng::Component)
public:
    static inline eng::Handle<PlaneSteering> instance;

    /// The aircraft the player flies.
    eng::Handle<PlaneBody> plane;
    /// Its hit points.
    eng::Handle<Hull> hull;
    /// The flown aircraft crashed into the ground or an object.
    bool planeCrashedGroundOrHull = false;

    /// The flown aircraft, or none (also when no steering exists).
    static PlaneBody* GetPlane();
    /// The hull of the flown aircraft, or none.
    static Hull* GetHull();
    /// Whether the flown aircraft's nose line passes within about 14° of a live target, ahead or behind.
    static bool IsInCircle(Hull* target);
    /// Whether the player fires the flown aircraft's rear guns and `c` drives one of them.
    static bool IsAICannonControlledByPlayer(const CannonAI* c);
    /// Sets the crash flag; nothing without a steering component.
    static void OnPlaneCrashedGroundOrHull();
    /// Takes `p` over as the flown aircraft, telling the old and the new one.
    void SetPlane(PlaneBody* p);

    // What the flight camera, the sights and the markers read of the steering.
    enum class eUI { mobile = 0, PC = 1 };
    /// The HUD layout in use; the per-layout HUD arrays are indexed by it.
    eUI uiMode = eUI::PC;
    /// Missile-view button of each layout; the camera clicks it to enter missile view.
    std::vector<eng::Handle<eng::GameObject>> missileViewButtons;
    /// Leaves missile view and restores the HUD; the camera clicks it when the view ends.
    eng::Handle<eng::GameObject> missileViewOffButton;
    /// Bomb mode and back-cannons mode are on.
    bool bomb = false;
    bool backCannonsMode = false;
    /// The rear-gun stick.
    eng::Vector2 backCannonJoystick;
    /// The stick input comes from a gamepad (or mouse) rather than tilt or the on-screen stick.
    bool inputFromController = false;
    /// The in-flight HUD's root.
    eng::Handle<eng::GameObject> ingameUI;
    /// Health-bar materials for fighters and for other aircraft.
    std::shared_ptr<eng::Material> matPlaneHPFighter, matPlaneHPAttackAircraft;
    /// Smoothed pitch input of the bomb view.
    static inline float bombViewY = 0;
    /// The gun aim target.
    static inline eng::Handle<Hull> aimTarget;
    /// The player's flight group in the order of adding; entries read none once their aircraft is gone.
    static inline std::vector<eng::Handle<PlaneBody>> planes;

    /// Whether the object of `h` carries an aircraft of the flight group.
    static bool IsPlayer(const Hull* h);

    /// The missile-view button of the current layout, or none.
    eng::GameObject* missileViewButton() const;
    static bool IsBombMode();
    static bool IsInBackCannonsMode();
    /// The rear-gun stick; (0, 0) without a steering component.
    static eng::Vector2 GetBackCannonJoystick();

    void Awake() override;
    void OnDestroy() override;
};
