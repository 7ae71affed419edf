// Battle sound effects by kind; a SoundPack names one. Values are stored in scene data.
#pragma once
#include <string>

enum class eSoundFX {
    none = 0,
    airplane_explosion = 1,
    airplane_explosion_ground = 2,
    gun_hit = 3,
    bomb_spawn = 4,
    rocket_launch = 5,
    cannon20mm = 6,
    waterBigExplosion = 7,
    waterSmallExplosion = 8,
    radarDetectedWarning = 9,
    missileTargeted = 10,
    grad_launch = 11,
    artillery_shoot = 12,
    drone_explosion = 13,
    targetAimedByRocket = 14,
    num = 15,
};

/// The member's name ("cannon20mm"); the number as text for a value outside the list.
std::string eSoundFXName(eSoundFX t);
