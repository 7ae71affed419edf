#include "menus/BaseMenu.h"

#include "core/casts/PhysicsAsync.h"
#include "engine/scene/Reflect.h"
#include "missions/Mission.h"
#include "world/render/ColorSetup.h"

ZEL_REGISTER(BaseMenu) { r.Field("menuBriefing", &BaseMenu::menuBriefing); }

void BaseMenu::RestoreColorSet() { ColorSetup::Set(0); }

void BaseMenu::Awake() {
    instance = eng::Handle<BaseMenu>(this);
    Mission::on = false;
    PhysicsAsync::Initialize();
}

void BaseMenu::OnDestroy() {
    PhysicsAsync::Dispose();
    if (instance.get() == this) instance = {};
}
