/*
 * Numbers objects from one atomic counter and forwards destruction requests to SceneRuntime.
 */
#include "engine/scene/Object.h"

#include <atomic>

#include "engine/scene/SceneRuntime.h"

namespace eng {
namespace {
std::atomic<uint64_t> nextId{1};
}

Object::Object() : id_(nextId++) {}
Object::~Object() = default;

void Object::Destroy(Object* obj, float delay) {
    if (!obj) return;
    // A zero, negative or NaN delay goes to the undelayed queue.
    if (delay > 0) SceneRuntime::Get().QueueDelayedDestroy(obj, delay);
    else SceneRuntime::Get().QueueDestroy(obj);
}

void Object::DestroyImmediate(Object* obj) { SceneRuntime::Get().DestroyNow(obj); }

}  // namespace eng
