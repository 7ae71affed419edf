// An aircraft's bomb magazine, filled from a loadout entry; each drop leaves from the next dummy.
#pragma once
#include <vector>

#include "combat/projectiles/MissileTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace eng {
class GameObject;
}
class AmmoLoadout;
class Hull;
class PlaneBody;

class BombBay : public eng::Component {
    ZEL_COMPONENT(BombBay, eng::Component)
public:
    /// Seconds between two drops.
    float delay = 1;
    eMissileModel bombModel = eMissileModel::none;
    int bombs = 0;
    eng::Handle<AmmoLoadout> ammoL;
    std::vector<eng::Handle<eng::GameObject>> dummies;
    float time = 0;
    eng::Handle<PlaneBody> plane;
    eng::Handle<Hull> hull;
    int loadoutID = 0;
    int maxBombs = 0;

    /// Loads entry `id`; a player who has finished no mission yet gets no bombs, nor does anyone else.
    void LoadAmmo(int id);
    void Reload() { LoadAmmo(loadoutID); }
    bool NeedReload() const { return bombs == 0 && maxBombs > 0; }
    bool WasArmedWithBombs() const { return maxBombs > 0; }
    bool CurrentlyHasBombs() const { return bombs > 0; }
    bool CurrentlyHasGlidingBombs() const;
    /// Drops one bomb; whether one left.
    bool DropBomb();

    void Awake() override;
    void Start() override;

private:
    void FindOwner();
    eng::Routine StartYielded();
};
