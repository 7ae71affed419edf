// Registration of component types: ZEL_REGISTER and ZEL_RECORD, and how fields read scene data.
//
//   ZEL_REGISTER(Foo) {
//       r.Field("speed", &Foo::speed);
//       r.Message("Hit", &Foo::Hit);
//       r.Order(-999);
//   }
#pragma once
#include <array>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/base/Log.h"
#include "engine/io/JsonNumber.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace eng {

/// Resolves references while a template or scene is placed, or while a live object is cloned.
class LoadContext {
public:
    /// The placed root; object paths are relative to it ("Model/rotor_1").
    GameObject* root = nullptr;
    /// Reading a template as data: references to objects inside it read none.
    bool readAsData = false;
    /// Where the data came from, for error messages.
    std::string source;
    /// Originals to their clones while cloning.
    std::unordered_map<const Object*, Object*> cloneMap;

    GameObject* ResolveObjectPath(const std::string& path) const;
    Component* ResolveComponentPath(const std::string& ref, const TypeInfo* type) const;
    Object* MapClone(Object* original) const;
};

/// Loads a resource of any registered type by path (through engine/io's Resources, in Reflect.cpp).
std::shared_ptr<Object> LoadResourceForField(const std::string& path, const std::type_info& type);
/// Resource path of a loaded resource ("" for resources made at run time).
std::string ResourcePathOf(const Object* resource);

template <class S>
struct RecordFields {
    struct Entry {
        std::string name;
        std::function<void(S&, const nlohmann::json&, LoadContext&)> read;
        std::function<void(S&, const S&, LoadContext&)> copy;
    };
    static std::vector<Entry>& Get() {
        static std::vector<Entry> entries;
        return entries;
    }
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsArray : std::false_type {};
template <class T, size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};
template <class T>
struct IsHandle : std::false_type {};
template <class T>
struct IsHandle<Handle<T>> : std::true_type { using type = T; };
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type { using type = T; };

namespace detail {

// Reading scene data without the JSON library in every source: each asks one question of a node
// (implemented in Reflect.cpp). A node of the wrong kind answers no and leaves the value alone.
bool JsonBool(const nlohmann::json& j, bool& out);
bool JsonNumber(const nlohmann::json& j, double& out);
/// The text of a string node, else none.
const std::string* JsonString(const nlohmann::json& j);
/// The element count of an array node; false for any other kind.
bool JsonArraySize(const nlohmann::json& j, size_t& size);
const nlohmann::json& JsonAt(const nlohmann::json& j, size_t i);
bool JsonIsObject(const nlohmann::json& j);
/// The member of an object node by name, else none.
const nlohmann::json* JsonFind(const nlohmann::json& j, const std::string& name);
/// Throws std::range_error saying the number node can't be held by the field (the caller logs it
/// with the field's name, and the field keeps its default).
[[noreturn]] void ThrowOutOfRange(const nlohmann::json& j);

void ReadValue(const nlohmann::json& j, Vector2& out);
void ReadValue(const nlohmann::json& j, Vector2Int& out);
void ReadValue(const nlohmann::json& j, Vector3& out);
void ReadValue(const nlohmann::json& j, Vector4& out);
void ReadValue(const nlohmann::json& j, Quaternion& out);
void ReadValue(const nlohmann::json& j, Color& out);
void ReadValue(const nlohmann::json& j, Rect& out);
void ReadValue(const nlohmann::json& j, Bounds& out);
void ReadValue(const nlohmann::json& j, AnimationCurve& out);

template <class T>
constexpr bool kIsValueType = std::is_same_v<T, Vector2> || std::is_same_v<T, Vector2Int> ||
                              std::is_same_v<T, Vector3> || std::is_same_v<T, Vector4> ||
                              std::is_same_v<T, Quaternion> || std::is_same_v<T, Color> ||
                              std::is_same_v<T, Rect> || std::is_same_v<T, Bounds> ||
                              std::is_same_v<T, AnimationCurve>;

template <class T>
T* ResolveRef(const nlohmann::json& j, LoadContext& ctx) {
    const std::string* text = JsonString(j);
    if (!text || ctx.readAsData) return nullptr;
    const std::string& s = *text;
    if (s.empty()) return nullptr;
    if constexpr (std::is_same_v<T, GameObject>) {
        return ctx.ResolveObjectPath(s);
    } else if constexpr (std::is_base_of_v<Component, T>) {
        const std::string::size_type hash = s.find('#');
        const TypeInfo* type = &T::StaticType();
        if (hash != std::string::npos) {
            if (const TypeInfo* named = TypeRegistry::Find(s.substr(hash + 1))) type = named;
        }
        return dynamic_cast<T*>(ctx.ResolveComponentPath(s, type));
    } else {
        return nullptr;
    }
}

}  // namespace detail

/// Reads one field value from scene data. Unknown shapes log an error and leave the default.
template <class T>
void ReadField(const nlohmann::json& j, T& out, LoadContext& ctx) {
    if constexpr (std::is_same_v<T, bool>) {
        detail::JsonBool(j, out);
    } else if constexpr (std::is_enum_v<T> || std::is_arithmetic_v<T>) {
        // Any other kind of node leaves the value alone; a number the type can't hold is an error.
        if (double v; detail::JsonNumber(j, v)) {
            if (auto n = JsonNumber::As<T>(j)) out = *n;
            else detail::ThrowOutOfRange(j);
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (const std::string* v = detail::JsonString(j)) out = *v;
    } else if constexpr (detail::kIsValueType<T>) {
        detail::ReadValue(j, out);
    } else if constexpr (IsVector<T>::value) {
        // Read whole or not at all: an element in error leaves the field as it was.
        T read;
        if (size_t n = 0; detail::JsonArraySize(j, n)) {
            read.resize(n);
            for (size_t i = 0; i < n; ++i) ReadField(detail::JsonAt(j, i), read[i], ctx);
        }
        out = std::move(read);
    } else if constexpr (IsArray<T>::value) {
        T read = out;
        if (size_t n = 0; detail::JsonArraySize(j, n))
            for (size_t i = 0; i < n && i < read.size(); ++i) ReadField(detail::JsonAt(j, i), read[i], ctx);
        out = std::move(read);
    } else if constexpr (IsHandle<T>::value) {
        using U = typename IsHandle<T>::type;
        if constexpr (std::is_same_v<U, GameObject> || std::is_base_of_v<Component, U>) {
            out = Handle<U>(detail::ResolveRef<U>(j, ctx));
        } else {
            const std::string* path = detail::JsonString(j);
            if (path && !path->empty()) {
                auto res = std::dynamic_pointer_cast<U>(LoadResourceForField(*path, typeid(U)));
                out = Handle<U>(res);
            }
        }
    } else if constexpr (IsSharedPtr<T>::value) {
        using U = typename IsSharedPtr<T>::type;
        const std::string* path = detail::JsonString(j);
        if (path && !path->empty()) out = std::dynamic_pointer_cast<U>(LoadResourceForField(*path, typeid(U)));
    } else if constexpr (std::is_class_v<T>) {
        if (!detail::JsonIsObject(j)) return;
        for (const auto& e : RecordFields<T>::Get()) {
            if (const nlohmann::json* v = detail::JsonFind(j, e.name)) e.read(out, *v, ctx);
        }
    }
}

/// Copies a field from an original to its clone, pointing references inside the clone at the clone.
template <class T>
void CopyField(T& dst, const T& src, LoadContext& ctx) {
    if constexpr (IsVector<T>::value) {
        dst.resize(src.size());
        for (size_t i = 0; i < src.size(); ++i) CopyField(dst[i], src[i], ctx);
    } else if constexpr (IsArray<T>::value) {
        for (size_t i = 0; i < src.size(); ++i) CopyField(dst[i], src[i], ctx);
    } else if constexpr (IsHandle<T>::value) {
        using U = typename IsHandle<T>::type;
        if constexpr (std::is_same_v<U, GameObject> || std::is_base_of_v<Component, U>) {
            U* p = src.get();
            dst = Handle<U>(p ? static_cast<U*>(ctx.MapClone(p)) : nullptr);
        } else {
            dst = src;
        }
    } else if constexpr (std::is_class_v<T> && !std::is_same_v<T, std::string> && !IsSharedPtr<T>::value &&
                         !detail::kIsValueType<T>) {
        if (RecordFields<T>::Get().empty()) {
            if constexpr (std::is_copy_assignable_v<T>) dst = src;
        } else {
            for (const auto& e : RecordFields<T>::Get()) e.copy(dst, src, ctx);
        }
    } else {
        dst = src;
    }
}

namespace detail {

// Converts a message argument to a handler's parameter type; nullopt when it does not fit.
template <class P>
std::optional<P> ArgTo(const MessageArg& a) {
    using D = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<D, float> || std::is_same_v<D, double>) {
        if (auto* f = std::get_if<float>(&a)) return static_cast<D>(*f);
        if (auto* i = std::get_if<int>(&a)) return static_cast<D>(*i);
    } else if constexpr (std::is_same_v<D, bool>) {
        if (auto* b = std::get_if<bool>(&a)) return *b;
    } else if constexpr (std::is_enum_v<D>) {
        if (auto* i = std::get_if<int>(&a)) return static_cast<D>(*i);
    } else if constexpr (std::is_integral_v<D>) {
        if (auto* i = std::get_if<int>(&a)) return static_cast<D>(*i);
    } else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) {
        if (auto* s = std::get_if<std::string>(&a)) return D(*s);
    } else if constexpr (std::is_same_v<D, Vector3>) {
        if (auto* v = std::get_if<Vector3>(&a)) return *v;
    } else if constexpr (std::is_same_v<D, Color>) {
        if (auto* c = std::get_if<Color>(&a)) return *c;
    } else if constexpr (std::is_same_v<D, MessageArg>) {
        return a;
    } else if constexpr (std::is_pointer_v<D>) {
        using E = std::remove_cv_t<std::remove_pointer_t<D>>;
        if constexpr (std::is_same_v<E, GameObject>) {
            if (auto* h = std::get_if<Handle<GameObject>>(&a)) return h->get();
            if (std::holds_alternative<std::monostate>(a)) return static_cast<D>(nullptr);
        } else if constexpr (std::is_base_of_v<Component, E>) {
            if (auto* h = std::get_if<Handle<Component>>(&a)) return dynamic_cast<D>(h->get());
            if (std::holds_alternative<std::monostate>(a)) return static_cast<D>(nullptr);
        } else {
            if (auto* r = std::get_if<RecordRef>(&a); r && r->type == typeid(E)) return static_cast<D>(r->ptr);
        }
    } else if constexpr (std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>>) {
        // A record the receiver writes into, passed by reference.
        return std::nullopt;
    } else if constexpr (IsHandle<D>::value) {
        using U = typename IsHandle<D>::type;
        if constexpr (std::is_same_v<U, GameObject>) {
            if (auto* h = std::get_if<Handle<GameObject>>(&a)) return *h;
        } else if constexpr (std::is_base_of_v<Component, U>) {
            if (auto* h = std::get_if<Handle<Component>>(&a)) return D(dynamic_cast<U*>(h->get()));
        }
    }
    return std::nullopt;
}

template <class T, class... A, class Call>
MessageHandler MakeHandlerFor(Call call) {
    static_assert(sizeof...(A) <= 1, "message handlers take at most one argument");
    return [call](Component* c, const MessageArg& arg) -> bool {
        T* self = dynamic_cast<T*>(c);
        if (!self) return false;
        if constexpr (sizeof...(A) == 0) {
            call(self);
            return true;
        } else {
            using P = std::tuple_element_t<0, std::tuple<A...>>;
            using D = std::remove_cvref_t<P>;
            if constexpr (std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>> &&
                          std::is_class_v<D> && !std::is_same_v<D, std::string>) {
                auto* r = std::get_if<RecordRef>(&arg);
                if (!r || r->type != typeid(D)) return false;
                call(self, *static_cast<D*>(r->ptr));
                return true;
            } else {
                auto v = ArgTo<P>(arg);
                if (!v) return false;
                call(self, *v);
                return true;
            }
        }
    };
}

template <class T, class U, class R, class... A>
MessageHandler MakeHandler(R (U::*fn)(A...)) {
    return MakeHandlerFor<T, A...>([fn](T* self, auto&&... a) { (self->*fn)(std::forward<decltype(a)>(a)...); });
}

template <class T, class U, class R, class... A>
MessageHandler MakeHandler(R (U::*fn)(A...) const) {
    return MakeHandlerFor<T, A...>([fn](T* self, auto&&... a) { (self->*fn)(std::forward<decltype(a)>(a)...); });
}

}  // namespace detail

/// Collects a component type's fields, message handlers and execution order.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class F, class Owner>
    TypeBuilder& Field(const std::string& name, F Owner::*member) {
        FieldInfo fi;
        fi.name = name;
        fi.read = [member](Component* c, const nlohmann::json& j, LoadContext& ctx) {
            ReadField(j, static_cast<T*>(c)->*member, ctx);
        };
        fi.copy = [member](Component* dst, const Component* src, LoadContext& ctx) {
            CopyField(static_cast<T*>(dst)->*member, static_cast<const T*>(src)->*member, ctx);
        };
        info_.fields.push_back(std::move(fi));
        return *this;
    }

    template <class Fn>
    TypeBuilder& Message(const std::string& name, Fn fn) {
        info_.messages[name] = detail::MakeHandler<T>(fn);
        return *this;
    }

    TypeBuilder& Order(int order) {
        info_.order = order;
        info_.orderSet = true;
        return *this;
    }

private:
    TypeInfo& info_;
};

/// Copies every registered field of `src` (and its bases) to `dst`.
void CopyRegisteredFields(Component* dst, const Component* src, LoadContext& ctx);

/// Collects a plain record's fields.
template <class S>
class RecordBuilder {
public:
    template <class F>
    RecordBuilder& Field(const std::string& name, F S::*member) {
        typename RecordFields<S>::Entry e;
        e.name = name;
        e.read = [member](S& s, const nlohmann::json& j, LoadContext& ctx) { ReadField(j, s.*member, ctx); };
        e.copy = [member](S& d, const S& s, LoadContext& ctx) { CopyField(d.*member, s.*member, ctx); };
        RecordFields<S>::Get().push_back(std::move(e));
        return *this;
    }
};

namespace detail {
template <class T>
TypeInfo& CreateType(const char* name, TypeInfo& (*base)(), void (*reflect)(TypeBuilder<T>&)) {
    TypeInfo& info = TypeRegistry::Add(name);
    info.base = &base();
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        info.create = [] { return std::static_pointer_cast<Component>(std::make_shared<T>()); };
    TypeBuilder<T> builder(info);
    reflect(builder);
    return info;
}
}  // namespace detail

}  // namespace eng

#define ZEL_REGISTER(T)                                                                              \
    static void zel_reflect_##T(::eng::TypeBuilder<T>& r);                                           \
    ::eng::TypeInfo& T::StaticType() {                                                               \
        static ::eng::TypeInfo& info = ::eng::detail::CreateType<T>(#T, &T::Super::StaticType, &zel_reflect_##T); \
        return info;                                                                                 \
    }                                                                                                \
    [[maybe_unused]] static const bool zel_registered_##T = (T::StaticType(), true);                 \
    static void zel_reflect_##T([[maybe_unused]] ::eng::TypeBuilder<T>& r)

#define ZEL_RECORD(S)                                                                   \
    static void zel_record_##S(::eng::RecordBuilder<S>& r);                             \
    [[maybe_unused]] static const bool zel_record_registered_##S = [] {                 \
        ::eng::RecordBuilder<S> b;                                                      \
        zel_record_##S(b);                                                              \
        return true;                                                                    \
    }();                                                                                \
    static void zel_record_##S([[maybe_unused]] ::eng::RecordBuilder<S>& r)
