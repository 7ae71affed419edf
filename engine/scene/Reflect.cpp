/*
 * Turns JSON nodes into field values and resolves the references that scene data and clones hold.
 * The header's ReadField templates call the small node queries and ReadValue overloads here, so
 * other sources need only the JSON forward declarations. Each ReadValue finishes its conversions
 * before assigning, so a number that throws std::range_error leaves the field as it was.
 * LoadContext supplies the root for paths and the clone map that CopyRegisteredFields passes to
 * each field's copy function.
 */
#include "engine/scene/Reflect.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/io/JsonNumber.h"
#include "engine/io/Resources.h"

namespace eng {

namespace detail {

bool JsonBool(const nlohmann::json& j, bool& out) {
    if (j.is_boolean()) out = j.get<bool>();
    else if (j.is_number()) out = j.get<double>() != 0;
    else return false;
    return true;
}

bool JsonNumber(const nlohmann::json& j, double& out) {
    if (!j.is_number()) return false;
    out = j.get<double>();
    return true;
}

// The pointer form of get yields null for a non-string node instead of throwing; the text still
// belongs to the node.
const std::string* JsonString(const nlohmann::json& j) { return j.get_ptr<const std::string*>(); }

bool JsonArraySize(const nlohmann::json& j, size_t& size) {
    if (!j.is_array()) return false;
    size = j.size();
    return true;
}

// Indexing a const node is unchecked, so i must be below the size JsonArraySize reported.
const nlohmann::json& JsonAt(const nlohmann::json& j, size_t i) { return j[i]; }

bool JsonIsObject(const nlohmann::json& j) { return j.is_object(); }

const nlohmann::json* JsonFind(const nlohmann::json& j, const std::string& name) {
    if (!j.is_object()) return nullptr;
    auto it = j.find(name);
    return it == j.end() ? nullptr : &*it;
}

namespace {

// A number node as a float; one no float can hold fails the whole field.
float FloatOf(const nlohmann::json& v) {
    // A name before :: is looked up without regard to functions, so this is not the JsonNumber
    // function above.
    if (auto f = JsonNumber::As<float>(v)) return *f;
    throw std::range_error(JsonNumber::Describe(v));
}

// A missing or non-numeric component yields def instead of failing: [1, "a"] read as a Vector3
// gives (1, 0, 0). A bare number fills component 0 only.
float JsonFloat(const nlohmann::json& j, size_t i, float def = 0) {
    if (j.is_array()) {
        if (i < j.size() && j[i].is_number()) return FloatOf(j[i]);
        return def;
    }
    if (j.is_object()) {
        static const char* keys[] = {"x", "y", "z", "w"};
        static const char* colorKeys[] = {"r", "g", "b", "a"};
        if (i < 4) {
            if (auto it = j.find(keys[i]); it != j.end() && it->is_number()) return FloatOf(*it);
            if (auto it = j.find(colorKeys[i]); it != j.end() && it->is_number()) return FloatOf(*it);
        }
        return def;
    }
    if (j.is_number() && i == 0) return FloatOf(j);
    return def;
}

int IntOf(float f) {
    // Both bounds are powers of two, exact as floats.
    if (!(f >= -2147483648.0f && f < 2147483648.0f)) throw std::range_error(std::to_string(f) + " is not a number the field can hold");
    return static_cast<int>(f);
}

}  // namespace

void ThrowOutOfRange(const nlohmann::json& j) { throw std::range_error(JsonNumber::Describe(j)); }

void ReadValue(const nlohmann::json& j, Vector2& out) { out = Vector2(JsonFloat(j, 0), JsonFloat(j, 1)); }

void ReadValue(const nlohmann::json& j, Vector2Int& out) {
    out = Vector2Int(IntOf(JsonFloat(j, 0)), IntOf(JsonFloat(j, 1)));
}

void ReadValue(const nlohmann::json& j, Vector3& out) { out = Vector3(JsonFloat(j, 0), JsonFloat(j, 1), JsonFloat(j, 2)); }

void ReadValue(const nlohmann::json& j, Vector4& out) {
    out = Vector4(JsonFloat(j, 0), JsonFloat(j, 1), JsonFloat(j, 2), JsonFloat(j, 3));
}

void ReadValue(const nlohmann::json& j, Quaternion& out) {
    // Only a four-element array is taken as raw components. Other shapes are read as Euler angles,
    // so an object's "w" is ignored.
    if (j.is_array() && j.size() == 4) out = Quaternion(JsonFloat(j, 0), JsonFloat(j, 1), JsonFloat(j, 2), JsonFloat(j, 3));
    else out = Quaternion::Euler(JsonFloat(j, 0), JsonFloat(j, 1), JsonFloat(j, 2));
}

void ReadValue(const nlohmann::json& j, Color& out) {
    if (j.is_string()) {
        Color c;
        // Text that does not parse leaves the field unchanged.
        if (Color::TryParseHtmlString(j.get<std::string>(), c)) out = c;
    } else {
        // Alpha defaults to 1, so [1, 0, 0] is opaque red.
        out = Color(JsonFloat(j, 0), JsonFloat(j, 1), JsonFloat(j, 2), JsonFloat(j, 3, 1));
    }
}

void ReadValue(const nlohmann::json& j, Rect& out) { out = Rect(JsonFloat(j, 0), JsonFloat(j, 1), JsonFloat(j, 2), JsonFloat(j, 3)); }

void ReadValue(const nlohmann::json& j, Bounds& out) {
    // Both members are required; otherwise the old bounds stay.
    if (j.is_object() && j.contains("center") && j.contains("size")) {
        Vector3 c, s;
        ReadValue(j["center"], c);
        ReadValue(j["size"], s);
        out = Bounds(c, s);
    }
}

void ReadValue(const nlohmann::json& j, AnimationCurve& out) {
    // [[time, value, inTangent, outTangent], ...] or {"keys": [...]}
    const nlohmann::json& keys = j.is_object() && j.contains("keys") ? j["keys"] : j;
    AnimationCurve c;
    if (keys.is_array())
        for (const auto& k : keys) c.AddKey(Keyframe(JsonFloat(k, 0), JsonFloat(k, 1), JsonFloat(k, 2), JsonFloat(k, 3)));
    // Assigned even when no key array was found, which leaves an empty curve.
    out = c;
}

}  // namespace detail

GameObject* LoadContext::ResolveObjectPath(const std::string& path) const {
    if (!root) return nullptr;
    // The root's own name is tested before its children, so a child with the same name is not
    // reached by that bare name.
    if (path == "." || path == root->name()) return root;
    Transform* t = root->transform()->Find(path);
    if (!t) {
        Log::Error("Template " + source + ": no object at \"" + path + "\"");
        return nullptr;
    }
    return t->gameObject();
}

Component* LoadContext::ResolveComponentPath(const std::string& ref, const TypeInfo* type) const {
    const auto hash = ref.find('#');
    const std::string path = hash == std::string::npos ? ref : ref.substr(0, hash);
    // "Model/rotor_1#Foo" looks up "Model/rotor_1", while "#Foo" has an empty path and means the
    // root. The suffix is not used here; the caller has already turned it into type.
    GameObject* go = path.empty() ? root : ResolveObjectPath(path);
    if (!go || !type) return nullptr;
    Component* c = go->GetComponent(*type);
    if (!c) Log::Error("Template " + source + ": no " + type->name + " at \"" + ref + "\"");
    return c;
}

Object* LoadContext::MapClone(Object* original) const {
    auto it = cloneMap.find(original);
    // Objects outside the cloned tree have no entry and map to themselves, so the clone keeps
    // pointing at the same outside object.
    return it == cloneMap.end() ? original : it->second;
}

std::shared_ptr<Object> LoadResourceForField(const std::string& path, const std::type_info& type) {
    return Resources::LoadTyped(std::type_index(type), path, true);
}

std::string ResourcePathOf(const Object* resource) { return Resources::PathOf(resource); }

void CopyRegisteredFields(Component* dst, const Component* src, LoadContext& ctx) {
    // The copy functions static_cast both components to the registering type, so dst must have
    // src's type or derive from it.
    for (const FieldInfo* f : src->GetType().AllFields())
        if (f->copy) f->copy(dst, src, ctx);
}

}  // namespace eng
