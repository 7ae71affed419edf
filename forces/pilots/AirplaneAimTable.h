// The aim and range figures of an airplane pilot's attacks: one row set for the player's team and one
// for the enemy, and the wanted pitch of an attack pass by the target's height below the aircraft.
#pragma once

struct AirplaneAimTable {
    /// Guns fire at an air target when the forward dot exceeds this.
    float airGunCone;
    /// Below this the air burst goes straight ahead without a line-of-sight check.
    float airAimedFireCone;
    float groundGunCone;
    float groundRocketCone;
    /// How far the plane flies away from its target before turning in again.
    float flyAwayDist;

    static const AirplaneAimTable& For(bool playerTeam);

    /// Flat ranges at pilot level `L`.
    static float AirGunRange(int L) { return 600.0f + 30.0f * static_cast<float>(L); }
    static float GroundGunRange(int L) { return 500.0f + 30.0f * static_cast<float>(L); }
    static float RocketRange(int L) { return 1000.0f + 50.0f * static_cast<float>(L); }
    static constexpr float airRocketCone = 0.9f;

    /// Wanted pitch of the attack pass (negative climbs) for the target's height relative to the plane.
    static float AttackPitch(bool gravityBombing, float dposY);
};

inline constexpr AirplaneAimTable kAimPlayerTeam{0.96f, 0.96f, 0.87f, 0.80f, 650};
inline constexpr AirplaneAimTable kAimEnemy{0.99f, 0.995f, 0.93f, 0.86f, 1000};

inline const AirplaneAimTable& AirplaneAimTable::For(bool playerTeam) { return playerTeam ? kAimPlayerTeam : kAimEnemy; }

inline float AirplaneAimTable::AttackPitch(bool gravityBombing, float dposY) {
    if (gravityBombing) return dposY > -150 ? -20.0f : 0.0f;
    // Climb when low over the target, level between 60 and 150 m above it, dive from higher up.
    if (dposY > -40) return -20;
    if (dposY > -60) return -10;
    if (dposY >= -150) return 0;
    if (dposY >= -250) return 10;
    return 30;
}
