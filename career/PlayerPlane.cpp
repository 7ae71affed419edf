#include "career/PlayerPlane.h"

int PlayerPlane::GetUpgrade(int slot) const {
    if (!upgrades || slot < 0 || slot >= static_cast<int>(upgrades->size())) return 0;
    return (*upgrades)[slot];
}
