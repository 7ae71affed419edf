// A gliding bomb: flies at constant speed toward the ground point under the player's sight, inside its
// path limits, and can be steered with the stick while the flight camera follows it.
#pragma once
#include "combat/projectiles/Missile.h"

class MissileGlideBomb : public Missile {
    ZEL_COMPONENT(MissileGlideBomb, Missile)
public:
    static constexpr float glideRotSpeedX = 20;
    static constexpr float glideRotSpeedYup = 13;
    static constexpr float glideRotSpeedYdown = 28;
    static constexpr float glideRotMaxRoll = 30;
    static constexpr float glideWingsDelay = 0.6f;
    static constexpr float glideWingsAngle = 60;
    static constexpr float glideWingsSpeed = 60;
    static constexpr float glideElevatorMaxAngle = 30;
    static constexpr float glideElevatorSpeed = 20;
    /// Steepest flight path, degrees.
    static constexpr float minDirY = -60;

    /// Nominal glide path angle in degrees (template value; the sight reads it too).
    float glideBombAngle = 0;
    eng::Handle<eng::Transform> glideWingL, glideWingR, glideElevatorL, glideElevatorR;
    /// Stick input: x right positive, y positive pitches down.
    eng::Vector2 glideJoystick;
    float startTime = 0;
    float glideSpeed = 0;
    /// Highest flight path angle allowed, degrees.
    float maxDirY = 0;

    void Setup(const eng::Vector3& pos, const eng::Quaternion& rot, const eng::Vector3& vel, eParty p,
               eng::GameObject* mp, float overrideDamage) override;
    void SetupBomb(const eng::Vector3& pos, const eng::Quaternion& rot, const eng::Vector3& vel, eParty p,
                   eng::GameObject* mp) override;
    void SetGlideBombJoystick(const eng::Vector2& j) override { glideJoystick = j; }
    void Move() override;

    /// Flight path angle of a direction, degrees; positive points up.
    static float DirAngleY(const eng::Vector3& dir);
    /// An angle above 180 as a − 360.
    static float SignedAngle(float a) { return a > 180 ? a - 360 : a; }

private:
    void OpenWings();
    void MoveElevators();
    /// `vSpeed` rebuilt with its heading, path angle `angle` and length `glideSpeed`.
    void SetPathAngle(float angle);
};
