/*
 * A tap sends two facts in turn: the slot's biome to the mission generator, then its world
 * position to the choice window found by climbing the hierarchy.
 */
#include "menus/WorldMapSlot.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "menus/BriefingChooseWindow.h"
#include "missions/MissionGenerator.h"

ZEL_REGISTER(WorldMapSlot) {
    r.Field("worldPosition", &WorldMapSlot::worldPosition);
    r.Field("biom", &WorldMapSlot::biom);
    r.Message("Click", &WorldMapSlot::Click);
}

void WorldMapSlot::Click() {
    MissionGenerator::SetBiome(biom);
    // The choice window stands three levels up: slot, slot list, map, window.
    eng::Transform* t = transform();
    // A hierarchy that ends early leaves t null and takes the error path below; the biome has been
    // set by then.
    for (int i = 0; i < 3 && t; ++i) t = t->parent();
    auto* w = t ? t->gameObject()->GetComponent<BriefingChooseWindow>() : nullptr;
    if (!w) {
        eng::Log::Error("WorldMapSlot: no choice window three levels above " + gameObject()->name());
        return;
    }
    w->SetMissionSlot(worldPosition);
}
