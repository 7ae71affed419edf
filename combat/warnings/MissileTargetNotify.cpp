/*
 * Pins one of eight pooled radar markers to an incoming rocket and plays a rate-limited warning
 * sound. A free marker is one whose object is inactive: HandleIncomingMissile activates it and
 * records it under the rocket, and RemoveSymbol, called through the rocket's onHide, undoes both.
 */
#include "combat/warnings/MissileTargetNotify.h"

#include "combat/damage/Hull.h"
#include "combat/projectiles/Missile.h"
#include "core/audio/SoundManager.h"
#include "engine/base/Time.h"
#include "engine/scene/GameObject.h"
#include "flight/PlaneCamera.h"
#include "flight/Radar.h"
#include "flight/RadarSymbol.h"

using namespace eng;

void MissileTargetNotify::MakeSymbols() {
    // The old entries refer to markers that are being replaced, so they go first.
    missileSymbol.clear();
    missileSymbol.reserve(kCacheSize);
    for (auto& s : symbolCache) {
        s = Radar::Add(nullptr, static_cast<int>(eParty::enemy), eRadarType::warning, false);
        if (RadarSymbol* rs = s) rs->gameObject()->SetActive(false);
    }
}

void MissileTargetNotify::HandleIncomingMissile(Missile* m) {
    if (!m || !m->IsRocket()) return;
    // Remade when the last scene took its markers along. With markers off every entry is none.
    if (!symbolCache[0]) MakeSymbols();

    if (!missileSymbol.count(m)) {
        RadarSymbol* free = nullptr;
        for (const auto& s : symbolCache)
            if (RadarSymbol* rs = s; rs && !rs->gameObject()->activeSelf()) {
                free = rs;
                break;
            }
        // With all eight in use a ninth rocket gets no marker, but the sound below can still play.
        if (free) {
            free->transform()->SetParent(m->transform(), false);
            free->transform()->SetLocalPosition(Vector3::zero);
            free->gameObject()->SetActive(true);
            missileSymbol[m] = free;
            m->onHide.push_back(&MissileTargetNotify::RemoveSymbol);
        }
    }

    const float now = Time::time();
    if (lastPlayTime > now) return;
    lastPlayTime = now + notificationDelay;
    if (Transform* cam = PlaneCamera::t) SoundManager::Play(eSoundFX::missileTargeted, cam->gameObject());
    if (incommingMissile) incommingMissile(m);
}

void MissileTargetNotify::RemoveSymbol(Missile* m) {
    auto it = missileSymbol.find(m);
    if (it == missileSymbol.end()) return;
    // Copied out before the erase, which destroys the map's entry and leaves the iterator
    // unusable.
    Handle<RadarSymbol> s = it->second;
    missileSymbol.erase(it);
    if (RadarSymbol* rs = s) {
        rs->transform()->SetParent(nullptr);
        rs->gameObject()->SetActive(false);
    }
}
