#include "engine/scene/Reflect.h"

#include "engine/io/Resources.h"

namespace eng {

namespace detail {
float JsonFloat(const nlohmann::json& j, size_t i, float def) {
    if (j.is_array()) {
        if (i < j.size() && j[i].is_number()) return j[i].get<float>();
        return def;
    }
    if (j.is_object()) {
        static const char* keys[] = {"x", "y", "z", "w"};
        static const char* colorKeys[] = {"r", "g", "b", "a"};
        if (i < 4) {
            if (auto it = j.find(keys[i]); it != j.end() && it->is_number()) return it->get<float>();
            if (auto it = j.find(colorKeys[i]); it != j.end() && it->is_number()) return it->get<float>();
        }
        return def;
    }
    if (j.is_number() && i == 0) return j.get<float>();
    return def;
}
}  // namespace detail

GameObject* LoadContext::ResolveObjectPath(const std::string& path) const {
    if (!root) return nullptr;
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
    GameObject* go = path.empty() ? root : ResolveObjectPath(path);
    if (!go || !type) return nullptr;
    Component* c = go->GetComponent(*type);
    if (!c) Log::Error("Template " + source + ": no " + type->name + " at \"" + ref + "\"");
    return c;
}

Object* LoadContext::MapClone(Object* original) const {
    auto it = cloneMap.find(original);
    return it == cloneMap.end() ? original : it->second;
}

std::shared_ptr<Object> LoadResourceForField(const std::string& path, const std::type_info& type) {
    return Resources::LoadTyped(std::type_index(type), path, true);
}

std::string ResourcePathOf(const Object* resource) { return Resources::PathOf(resource); }

void CopyRegisteredFields(Component* dst, const Component* src, LoadContext& ctx) {
    for (const FieldInfo* f : src->GetType().AllFields())
        if (f->copy) f->copy(dst, src, ctx);
}

}  // namespace eng
