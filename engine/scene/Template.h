// Templates: object trees stored as JSON, placed into the scene or read as data.
//
// A node: {"name", "active", "tag", "layer", "position", "rotation" (Euler degrees or a quaternion),
//          "scale", "components": [{"type": "Foo", "enabled": true, <fields>}], "children": [nodes],
//          "model": "MODELS/x" (expanded into its node hierarchy), "template": "PATH" (a nested template)}.
// References in fields are paths relative to the template's root ("Model/rotor_1", "Gun#Cannon").
#pragma once
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/scene/GameObject.h"

namespace eng {

class Template : public Object {
public:
    Template();
    ~Template() override;
    /// The stored tree (a null node until loaded).
    const nlohmann::json& data() const;
    void SetData(nlohmann::json data);
    std::string path;

    /// Places a copy in the loaded scene under `parent`.
    GameObject* Instantiate(Transform* parent = nullptr) const;
    GameObject* Instantiate(const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr) const;

    /// The root's component of type T with its fields read, not placed in any scene (no steps run).
    template <class T>
    std::shared_ptr<T> Read() const {
        return std::dynamic_pointer_cast<T>(ReadComponent(T::StaticType()));
    }
    std::shared_ptr<Component> ReadComponent(const TypeInfo& type) const;
    /// Whether the root has a component of type T; unlike Read, a missing one is no error.
    template <class T>
    bool Has() const {
        return FindComponent(T::StaticType()) != nullptr;
    }

    /// Loads a template by resource path (cached).
    static std::shared_ptr<Template> Load(const std::string& path);
    /// Loads and places one; none (logged) when the template is missing.
    static GameObject* Instantiate(const std::string& path, Transform* parent = nullptr);
    /// Reads a template's root component as data: `Template::ReadAs<SoundManager>("_PARAMETERS/SoundManager")`.
    template <class T>
    static std::shared_ptr<T> ReadAs(const std::string& path) {
        auto t = Load(path);
        return t ? t->Read<T>() : nullptr;
    }

private:
    /// The root's stored component of that type (or a derived one), or null.
    const nlohmann::json* FindComponent(const TypeInfo& type) const;
    std::unique_ptr<nlohmann::json> data_;
};

class TemplateLoader {
public:
    /// Builds a whole tree from a node (scene roots and templates alike).
    static GameObject* Build(const nlohmann::json& node, Transform* parent, const std::string& source);

    /// Expands a model resource into children of `into`, keeping node names; false if missing.
    using ModelExpander = std::function<bool(const std::string& modelPath, GameObject* into)>;
    static void RegisterModelExpander(ModelExpander fn);
};

}  // namespace eng
