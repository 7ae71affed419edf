// A weak reference to an engine object that reads as none once its target is destroyed.
#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/base/Object.h"

namespace eng {

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* p) { Reset(p); }
    Handle(const std::shared_ptr<T>& p) { Reset(p.get()); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) { Reset(other.get()); }

    /// The target, or nullptr once it was destroyed (or never set).
    T* get() const {
        if (!ptr_ || ctl_.expired()) return nullptr;
        const Object* o = ptr_;
        return o->IsRemoved() ? nullptr : ptr_;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    void Reset(T* p = nullptr) {
        ptr_ = p;
        if (p) {
            ctl_ = static_cast<Object*>(p)->weak_from_this();
            if (ctl_.expired()) ptr_ = nullptr;  // not owned by a shared_ptr: cannot be tracked
        } else {
            ctl_.reset();
        }
    }
    /// Live shared ownership (resources); empty once destroyed.
    std::shared_ptr<T> lock() const {
        if (!get()) return nullptr;
        auto o = ctl_.lock();
        return o ? std::shared_ptr<T>(o, ptr_) : nullptr;
    }

    template <class U>
    bool operator==(const Handle<U>& o) const { return static_cast<const void*>(get()) == static_cast<const void*>(o.get()); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<Object> ctl_;
};

}  // namespace eng

template <class T>
struct std::hash<eng::Handle<T>> {
    size_t operator()(const eng::Handle<T>& h) const { return std::hash<const void*>()(h.get()); }
};
