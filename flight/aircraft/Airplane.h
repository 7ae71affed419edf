// The fixed-wing flight model: kinematic and arcade-like. The stick eases pitch and bank, the bank turns
// the heading, the speed eases toward the throttle's target, and the aircraft moves along its nose.
#pragma once
#include <array>
#include <vector>

#include "engine/math/Quaternion.h"
#include "flight/aircraft/PlaneBody.h"

class Airplane : public PlaneBody {
    ZEL_COMPONENT(Airplane, PlaneBody)
public:
    /// The ceiling.
    static inline float maxH = 1500;
    /// Easing rate per second of the control-surface deflections.
    static inline float flapsDump = 5;
    static constexpr int climbAngleIncreasePerUpgrade = 3;
    static constexpr int turnSpeedIncreasePerUpgrade = 2;

    // Template values.
    int32_t maxSpeedKMH = 657;
    /// Yaw rate per unit of bank.
    int32_t turnSpeed = 2;
    /// Bank in degrees at a roll of 1.
    float maxRoll = 45;
    /// Roll easing rate per second; the pitch eases at 0.3 of it.
    float rollSpeed = 1;
    /// Steepest climb in degrees.
    float climbAngle = 30;
    /// Fast-spinning propeller objects, paired by index with "rotor_1".."rotor_4".
    std::vector<eng::Handle<eng::Transform>> rotorFast;

    // State.
    /// Cruise maximum speed in m/s.
    int32_t maxSpeed = 100;
    float climbAngleAI = 30;
    std::array<eng::Handle<eng::Transform>, 2> rudder;
    std::array<eng::Handle<eng::Transform>, 2> elevator;
    eng::Handle<eng::Transform> steerR, steerL;
    eng::Handle<eng::Transform> flapL, flapR;
    std::array<eng::Handle<eng::Transform>, 4> rotor;
    float speed = 0;
    /// Bank as a fraction of `maxRoll`; positive turns the heading toward smaller angles.
    float roll = 0;
    /// Degrees, positive nose down.
    float pitch = 0;
    float heading = 0;
    float turnMul = 1;
    /// x the pitch-rate term, y the yaw rate.
    eng::Vector2 changeDir;
    eng::Quaternion startRot_rudder1, startRot_rudder2, startRot_aileronR, startRot_aileronL, startRot_elevatorR,
        startRot_elevatorL;
    float aerlionAngle = 0;
    float elevatorAngle = 0;
    float initialTurnMul = 2;

    bool IsAirplane() override { return true; }
    void ApplyUpgrades() override;
    void Awake() override;
    void StartBeforeYield() override;
    void StartAfterYield() override;
    void OnSetAsCurrentPlane(bool current) override { PlaneBody::OnSetAsCurrentPlane(current); }
    void SlowTurn(float a) override { turnMul = a; }
    float GetSpeed() override { return speed; }
    int32_t GetTurnSpeed() override { return turnSpeed; }
    float GetCurrentTurnSpeed() override { return turnMul * roll * static_cast<float>(turnSpeed); }
    float GetClimbAngle() override { return climbAngle; }
    int32_t GetMaxSpeed() override { return maxSpeed; }
    int32_t GetMaxSpeedDisplay() override { return static_cast<int32_t>(static_cast<float>(maxSpeedKMH) / 3.6f); }
    eng::Vector3 GetChangeDir() override { return eng::Vector3(changeDir.x, changeDir.y, 0); }
    float GetPitch() override { return pitch; }
    void SetPitch(float p) override { pitch = p; }
    void SetHeading(float h) override {
        heading = h;
        headingSet_ = true;
    }
    float GetHeading() override { return heading; }
    void UpdateMovement() override;
    void Teleport(const eng::Vector3& pos, const eng::Quaternion& rot) override;
    void SetJoystick(const eng::Vector2& j) override;
    void SetJoystickPlayer(const eng::Vector2& j) override;

    /// Exchanges pose and flight state with another aircraft (developer tools).
    void SwitchPosWithPlane(Airplane* other);

private:
    void MoveFlaps();
    void Rotate();
    void FallDown();

private:
    /// A heading was given before the start; otherwise the start takes the aircraft's own turn.
    bool headingSet_ = false;
};
