// Warns the player of rockets coming at the flown aircraft: a warning sound at most every 0.5 s, and a
// warning marker pinned to each rocket until it hides.
#pragma once
#include <array>
#include <functional>
#include <unordered_map>

#include "engine/scene/Handle.h"

class Missile;
class RadarSymbol;

class MissileTargetNotify {
public:
    using HandleMissile = std::function<void(Missile*)>;

    static constexpr int kCacheSize = 8;
    /// Seconds between two warning sounds.
    static constexpr float notificationDelay = 0.5f;
    /// Game time before which no warning sound plays.
    static inline float lastPlayTime = 0;
    /// The warning markers, made on the first warning of a scene; none where markers are off.
    static inline std::array<eng::Handle<RadarSymbol>, kCacheSize> symbolCache{};
    static inline std::unordered_map<Missile*, eng::Handle<RadarSymbol>> missileSymbol;
    /// Called with the rocket after each warning sound, when set.
    static inline HandleMissile incommingMissile;

    /// Warns of rocket `m`; other projectiles are ignored.
    static void HandleIncomingMissile(Missile* m);
    /// Frees the marker of a rocket that hid.
    static void RemoveSymbol(Missile* m);

private:
    static void MakeSymbols();
};
