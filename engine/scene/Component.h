// Base of every component: the steps the frame loop calls and the routines a component owns.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/MessageArg.h"
#include "engine/scene/Routine.h"
#include "engine/scene/TypeInfo.h"

namespace eng {

class GameObject;
class Transform;
class Collider;
struct Collision;

/// Declares reflection members in a component class; pair it with ZEL_REGISTER in the source.
#define ZEL_COMPONENT(T, Base)                                               \
public:                                                                      \
    using Super = Base;                                                      \
    static ::eng::TypeInfo& StaticType();                                    \
    const ::eng::TypeInfo& GetType() const override { return StaticType(); } \
                                                                             \
private:

class Component : public Object {
public:
    Component();
    ~Component() override;

    static TypeInfo& StaticType();
    virtual const TypeInfo& GetType() const { return StaticType(); }

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& tag() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    /// Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    /// Starts a routine owned by this component; it runs at once up to its first wait.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& h);
    void StopAllRoutines();

    /// The first live component of type T on this component's object (none without an object).
    template <class T>
    T* GetComponent() const {
        return FirstComponentOf<T>(siblings());
    }
    void SendMessage(std::string_view name, MessageArg arg = {},
                     SendMessageOptions opts = SendMessageOptions::DontRequireReceiver) const;
    /// Calls a registered method of this component by name (button actions, condition receivers in
    /// scene data). False, with an error in the log, when it has none or the argument does not fit.
    bool CallMethod(std::string_view name, const MessageArg& arg = {});

    // Steps, in the order the frame loop calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A type that keeps a step as it is here has nothing to do in it: the frame loop, told so by
    // the first call, stops calling it (most components, colliders and renderers among them).
    virtual void FixedUpdate() { idleSteps_ |= kIdleFixed; }
    virtual void Update() { idleSteps_ |= kIdleUpdate; }
    virtual void LateUpdate() { idleSteps_ |= kIdleLate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool focus) {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnCollisionEnter(const Collision& c) {}
    virtual void OnCollisionStay(const Collision& c) {}
    virtual void OnCollisionExit(const Collision& c) {}
    virtual void OnTriggerEnter(Collider* other) {}
    virtual void OnTriggerStay(Collider* other) {}
    virtual void OnTriggerExit(Collider* other) {}

    /// The first live component of type T in a list (GameObject's lookups share it).
    template <class T>
    static T* FirstComponentOf(const std::vector<std::shared_ptr<Component>>& list) {
        for (const auto& c : list)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsRemoved()) return t;
        return nullptr;
    }

private:
    friend class SceneRuntime;
    friend class GameObject;
    /// The components of this component's object (empty without an object).
    const std::vector<std::shared_ptr<Component>>& siblings() const;
    GameObject* gameObject_ = nullptr;
    uint64_t seq_ = 0;          // creation order
    int order_ = 0;             // execution order of the type
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool removedFromLoop_ = false;
    static constexpr uint8_t kIdleFixed = 1, kIdleUpdate = 2, kIdleLate = 4;
    uint8_t idleSteps_ = 0;  // steps the type leaves as they are here
};

}  // namespace eng
