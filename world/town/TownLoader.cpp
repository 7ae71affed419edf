/*
 * One routine, begun in Start, either gives up at once or places a town first; the loader's own
 * object is destroyed at the end of both paths.
 */
#include "world/town/TownLoader.h"

#include "editor/MissionEditor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"
#include "missions/MissionGenerator.h"
#include "missions/SpawnArea.h"

using namespace eng;

ZEL_REGISTER(TownLoader) {
    r.Field("size", &TownLoader::size);
    r.Field("prefab", &TownLoader::prefab);
}

void TownLoader::Start() { StartRoutine(Load()); }

Routine TownLoader::Load() {
    if (MissionGenerator::GetTownParty() == eParty::none || MissionEditor::instance) {
        Object::Destroy(gameObject());
        co_return;
    }
    Vector3 at = transform()->position();
    at.y = 20.3f;
    Quaternion rot = transform()->rotation();
    std::shared_ptr<Template> tpl = prefab;
    Vector2 s = size;
    // Type 112 replaces the size and prefab fields; if its spawn area is not found, the loader's
    // own spot at height 20.3 stays in use.
    if (MissionGenerator::GetTownType() == 112) {
        s = Vector2(0, 0);
        tpl = Template::Load("TOWN/TownGenrator_SeaWindFarm");
        // The masts stand out at sea, on the location's own spot for them.
        if (SpawnArea* a = SpawnArea::Get(eSpawnArea::seaWindFarm)) {
            at = a->transform()->position();
            at.y = 0;
            rot = a->transform()->rotation();
        }
    }
    GameObject* town = tpl ? tpl->Instantiate(at, rot) : nullptr;
    // Sent before the wait, so the town area is already fixed during the frames ahead of Generate.
    if (town) town->SendMessage("SetSize", MessageArg(Vector3(s.x, s.y, 0)));
    co_await WaitFrames(4);
    if (town) town->SendMessage("Generate");
    Object::Destroy(gameObject());
}
