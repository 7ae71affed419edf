/*
 * Turns sound and music kinds into their text names by table lookup; a value outside the range
 * comes back as its number in digits.
 */
#include "core/audio/eMusic.h"
#include "core/audio/eSoundFX.h"

std::string eSoundFXName(eSoundFX t) {
    // Indexed by the enum value, so the order must match eSoundFX, with num last. A kind added
    // there needs its name here too, or the check against num lets an index run past the table.
    static const char* const kNames[] = {"none",
                                         "airplane_explosion",
                                         "airplane_explosion_ground",
                                         "gun_hit",
                                         "bomb_spawn",
                                         "rocket_launch",
                                         "cannon20mm",
                                         "waterBigExplosion",
                                         "waterSmallExplosion",
                                         "radarDetectedWarning",
                                         "missileTargeted",
                                         "grad_launch",
                                         "artillery_shoot",
                                         "drone_explosion",
                                         "targetAimedByRocket",
                                         "num"};
    int i = static_cast<int>(t);
    if (i >= 0 && i <= static_cast<int>(eSoundFX::num)) return kNames[i];
    return std::to_string(i);
}

std::string eMusicName(eMusic t) {
    static const char* const kNames[] = {"menu",          "inbase",       "mission",
                                         "intro",         "victory",      "defeat",
                                         "multi_victory", "multi_defeat", "mission_freeFlight"};
    int i = static_cast<int>(t);
    // 8 is the index of the last name and must grow with the table; a value of 9 returns "9".
    if (i >= 0 && i <= 8) return kNames[i];
    return std::to_string(i);
}
