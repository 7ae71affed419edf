/*
 * Picks the base location and forest of the player's nation from two lists held on one component
 * that survives scene loads. The first request without a registered instance creates one from its
 * resource. Entry reads the lists straight after that, so it depends on Awake having registered
 * the instance during Instantiate.
 */
#include "missions/BaseLocation.h"

#include "career/Player.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

using namespace eng;

ZEL_REGISTER(BaseLocation) {
    r.Field("forestPrefab", &BaseLocation::forestPrefab);
    r.Field("locationPrefab", &BaseLocation::locationPrefab);
}

void BaseLocation::Awake() {
    if (instance && instance.get() != this) {
        // A second copy removes its own component and leaves the registered one in place.
        Object::Destroy(this);
        return;
    }
    instance = Handle<BaseLocation>(this);
    GameObject::DontDestroyOnLoad(gameObject());
}

void BaseLocation::OnDestroy() {
    // Without the check, a duplicate removed by Awake would clear the handle of the surviving
    // instance.
    if (instance.get() == this) instance = {};
}

namespace {

std::shared_ptr<Template> Entry(const std::vector<std::shared_ptr<Template>> BaseLocation::*list, const char* what) {
    int n = static_cast<int>(Player::nation);
    if (n < 0 || n >= static_cast<int>(eNation::num)) {
        // No nation chosen yet (the main menu): the first nation's base serves.
        Log::Error(std::string("BaseLocation: nation ") + std::to_string(n) + " is not a nation, nation 0 serves");
        n = 0;
    }
    if (!BaseLocation::instance) {
        if (GameObject* g = Template::Instantiate(BaseLocation::kResource)) {
            if (!g->GetComponent<BaseLocation>()) {
                std::string message = BaseLocation::kResource;
                message += " has no BaseLocation";
                Log::Error(message);
            }
        }
    }
    BaseLocation* b = BaseLocation::instance.get();
    // A missing instance, a list too short for the nation and an empty element all end here, so
    // callers must expect null.
    if (!b || n >= static_cast<int>((b->*list).size()) || !(b->*list)[n]) {
        Log::Error(std::string("BaseLocation: no ") + what + " for nation " + std::to_string(n));
        return nullptr;
    }
    return (b->*list)[n];
}

}  // namespace

std::shared_ptr<Template> BaseLocation::GetBaseLocationPrefab() { return Entry(&BaseLocation::locationPrefab, "base location"); }

std::shared_ptr<Template> BaseLocation::GetForestPrefab() { return Entry(&BaseLocation::forestPrefab, "base forest"); }
