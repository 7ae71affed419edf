/*
 * Links a component to the object it sits on and to SceneRuntime, which carries out waking,
 * enabling, disabling and routines. A component may have no object, and the lookups then give an
 * empty list, an empty tag or null.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Reflect.h"
#include "engine/scene/SceneRuntime.h"

namespace eng {

TypeInfo& Component::StaticType() {
    static TypeInfo& info = [] () -> TypeInfo& {
        TypeInfo& t = TypeRegistry::Add("Component");
        return t;
    }();
    return info;
}

Component::Component() = default;
Component::~Component() = default;

const std::vector<std::shared_ptr<Component>>& Component::siblings() const {
    // Static, because a reference to it is returned.
    static const std::vector<std::shared_ptr<Component>> none;
    return gameObject_ ? gameObject_->components() : none;
}

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::tag() const {
    static const std::string none;
    return gameObject_ ? gameObject_->tag() : none;
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // During a build only the flag is stored. CloneTree relies on this to copy it without waking a
    // half-built object.
    if (!gameObject_ || gameObject_->creating_ || IsRemoved()) return;
    if (on) {
        SceneRuntime::Instance().Awaken(this);
        SceneRuntime::Instance().Enable(this);
    } else {
        SceneRuntime::Instance().Disable(this);
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !IsRemoved();
}

RoutineHandle Component::StartRoutine(Routine routine) { return SceneRuntime::Instance().Start(this, std::move(routine)); }

void Component::StopRoutine(const RoutineHandle& h) {
    // A handle without state, or one to another component's routine, is ignored.
    if (h.state() && h.state()->owner == this) SceneRuntime::Instance().Stop(h.state());
}

void Component::StopAllRoutines() { SceneRuntime::Instance().StopAllOf(this); }

void Component::SendMessage(std::string_view name, MessageArg arg, SendMessageOptions opts) const {
    if (gameObject_) gameObject_->SendMessage(name, std::move(arg), opts);
}

bool Component::CallMethod(std::string_view name, const MessageArg& arg) {
    const MessageHandler* h = GetType().FindMessage(name);
    if (!h) {
        Log::Error(GetType().name + " has no method " + std::string(name));
        return false;
    }
    // The handler returns false when the argument does not fit. What it throws reaches the caller,
    // unlike in GameObject::Deliver.
    if (!(*h)(this, arg)) {
        Log::Error(GetType().name + "." + std::string(name) + ": the argument does not fit");
        return false;
    }
    return true;
}

}  // namespace eng
