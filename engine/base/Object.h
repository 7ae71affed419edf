// Base of everything the game refers to by handle: scene objects, components and resources.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace eng {

class Object;

/// Where Destroy sends objects: the scene runtime installs itself (objects live above this library).
class DestroyQueue {
public:
    virtual void Queue(Object* obj, float delay) = 0;
    virtual void RemoveNow(Object* obj) = 0;

protected:
    ~DestroyQueue() = default;
};

class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    uint64_t InstanceId() const { return id_; }

    /// True once the object has been removed (after its deferred destroy ran); handles then read none.
    bool IsRemoved() const { return removed_; }
    /// True from the Destroy call until removal.
    bool IsDestroyPending() const { return destroyPending_; }

    /// Destroys a scene object, a component or a resource once the frame's late steps are done (before
    /// the frame is drawn; from an end-of-frame routine, at the end of the frame), or after `delay`
    /// seconds of game time. Until then it stays readable and its steps of the frame still run.
    static void Destroy(Object* obj, float delay = 0.0f);
    /// Removes at once (tools and tests; never during a frame step of the object itself).
    static void DestroyImmediate(Object* obj);

    /// Installed once by the scene runtime; without one, Destroy does nothing.
    static void SetDestroyQueue(DestroyQueue* queue);

    template <class T, class... Args>
    static std::shared_ptr<T> New(Args&&... args) {
        return std::make_shared<T>(std::forward<Args>(args)...);
    }

protected:
    /// Called by Destroy's removal step; resources release their data here.
    virtual void OnRemove() {}

private:
    friend class SceneRuntime;
    std::string name_;
    uint64_t id_;
    bool removed_ = false;
    bool destroyPending_ = false;
};

}  // namespace eng
