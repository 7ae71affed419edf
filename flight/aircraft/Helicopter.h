// The helicopter flight model: thrust along the rotor axis set by the collective, quadratic drag larger
// sideways than forward, gravity, ground effect, an altitude fade and a push away from obstacles, with
// angular rates that follow the stick; near the ground a contact step lands it and lifts it out.
#pragma once
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "flight/aircraft/PlaneBody.h"

class Helicopter : public PlaneBody {
    ZEL_COMPONENT(Helicopter, PlaneBody)
public:
    /// Easing rates: x the bank input and the yaw command, y the pitch input, z the collective.
    static inline eng::Vector4 inputMul = eng::Vector4(4, 4, 4, 4);
    static inline eng::Vector3 gravityVector = eng::Vector3(0, -9.81f, 0);

    /// Euler angles (x pitch, y heading, z bank), refreshed after every move.
    eng::Vector3 anglesV;
    /// Degrees per second about the local x, y and z axes.
    eng::Vector3 turnVelocity;
    /// Node at the bottom of the landing gear.
    eng::Handle<eng::Transform> groundLevel;
    float stabilizingMoment = 0.5f;
    float forwardSpeed = 50;
    float sideSpeed = 30;
    float yawSpeed = 30;
    float tiltSpeed = 75;
    float pitchSpeed = 30;
    eng::Vector3 drag;
    eng::Vector3 thrust;
    /// World axes, m/s.
    eng::Vector3 velocityVector;
    float gearOffsetH = 1.5f;
    bool onGround = true;
    /// Coming movement steps that end with `ResetRotationToHorizontal`.
    int32_t resetRotationToHorizontal = 0;
    float forwardDragCO = 0;
    float sideDragCo = 0;
    float tilt = 0;
    float pitchH = 0;
    /// Collective -1..1: thrust is (rise + 1) × 9.81.
    float rise = 0;
    float turn = 0;
    /// Yaw input -1..1, written by AI pilots.
    float rudder = 0;
    eng::Vector3 flightDirection;
    eng::Vector3 obstacleNormal;
    float currentDistToGround = 0;
    eng::Vector3 groundContatctRotation;
    float sideRotationMomentMul = 1;

    bool IsHelicopter() override { return true; }
    void ApplyUpgrades() override;
    void Awake() override;
    float GetSpeed() override;
    int32_t GetTurnSpeed() override { return static_cast<int32_t>(yawSpeed); }
    int32_t GetMaxSpeed() override { return static_cast<int32_t>(forwardSpeed); }
    int32_t GetMaxSpeedDisplay() override { return static_cast<int32_t>(forwardSpeed); }
    float GetPitch() override { return anglesV.x; }
    void SetPitch(float p) override { anglesV.x = p; }
    void SetHeading(float h) override { anglesV.y = h; }
    float GetHeading() override { return anglesV.y; }
    void UpdateMovement() override;
    void Teleport(const eng::Vector3& pos, const eng::Quaternion& rot) override;
    eng::Vector3 GetPosToShoot(const eng::Vector3& cannonPos, float missileSpeed) override;

    void SetRudder(float r) { rudder = r; }
    void SetVelocityVectorY(float y) { velocityVector.y = y; }
    eng::Vector3 GetVelocityVector() const { return velocityVector; }
    /// The flown helicopter's collective: the more it is tilted, the more is added.
    float GetTrottleHelicopter();
    /// Levels the angles and clears the inputs and velocity; the transform itself is not turned.
    void ResetRotationToHorizontal();
    /// Distance to an obstacle along dir (200 without one); keeps the obstacle's normal.
    float DistTo(const eng::Vector3& dir);

private:
    void ComputeDrag();
    void GroundContact();
    void Fly();
};
