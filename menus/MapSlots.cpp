/*
 * On each enable, switches direct children that carry a WorldMapSlot on or off by whether their
 * world position yields a campaign index of 0 or more.
 */
#include "menus/MapSlots.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "menus/BriefingChooseWindow.h"
#include "menus/WorldMapSlot.h"

ZEL_REGISTER(MapSlots) {}

void MapSlots::OnEnable() {
    for (eng::Transform* c : transform()->children()) {
        const WorldMapSlot* s = c->gameObject()->GetComponent<WorldMapSlot>();
        if (s) c->gameObject()->SetActive(BriefingChooseWindow::GetSlotCampaign(s->worldPosition) >= 0);
    }
}
