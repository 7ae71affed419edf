/*
 * Hands out object ids from 1 up with an atomic counter, and passes destroy calls to the installed
 * queue; without one they do nothing.
 */
#include "engine/base/Object.h"

#include <atomic>

namespace eng {
namespace {
std::atomic<uint64_t> nextId{1};
constinit DestroyQueue* destroyQueue = nullptr;
}

Object::Object() : id_(nextId++) {}
Object::~Object() = default;

void Object::Destroy(Object* obj, float delay) {
    if (obj && destroyQueue) destroyQueue->Queue(obj, delay);
}

void Object::DestroyImmediate(Object* obj) {
    if (destroyQueue) destroyQueue->RemoveNow(obj);
}

void Object::SetDestroyQueue(DestroyQueue* queue) { destroyQueue = queue; }

}  // namespace eng
