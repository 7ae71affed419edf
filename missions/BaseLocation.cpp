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
        Object::Destroy(this);
        return;
    }
    instance = Handle<BaseLocation>(this);
    GameObject::DontDestroyOnLoad(gameObject());
}

void BaseLocation::OnDestroy() {
    if (instance.get() == this) instance = {};
}

namespace {

std::shared_ptr<Template> Entry(const std::vector<std::shared_ptr<Template>> BaseLocation::*list, const char* what) {
    const int n = static_cast<int>(Player::nation);
    BaseLocation* b = BaseLocation::instance.get();
    if (!b || n < 0 || n >= static_cast<int>((b->*list).size()) || !(b->*list)[n]) {
        Log::Error(std::string("BaseLocation: no ") + what + " for nation " + std::to_string(n));
        return nullptr;
    }
    return (b->*list)[n];
}

}  // namespace

std::shared_ptr<Template> BaseLocation::GetBaseLocationPrefab() { return Entry(&BaseLocation::locationPrefab, "base location"); }

std::shared_ptr<Template> BaseLocation::GetForestPrefab() { return Entry(&BaseLocation::forestPrefab, "base forest"); }
