// The argument of a named message or of a method called by name from scene data.
#pragma once
#include <string>
#include <typeindex>
#include <variant>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"

namespace eng {

class GameObject;
class Component;

/// A record the receiver may write into (for example a condition with an out field).
struct RecordRef {
    void* ptr = nullptr;
    std::type_index type = typeid(void);
    template <class T>
    static RecordRef Of(T& r) { return RecordRef{&r, typeid(T)}; }
};

using MessageArg = std::variant<std::monostate, int, float, bool, std::string, Vector3, Color,
                                Handle<GameObject>, Handle<Component>, RecordRef>;

enum class SendMessageOptions { DontRequireReceiver, RequireReceiver };

}  // namespace eng
