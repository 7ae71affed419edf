// A scene object: name, tag, layer, active switch, a transform and an ordered list of components.
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace eng {

class GameObject : public Object {
public:
    GameObject();
    ~GameObject() override;

    /// Creates an active object in the loaded scene, under `parent` when given.
    static GameObject* Create(const std::string& name = "GameObject", Transform* parent = nullptr);
    /// Clones a live object with its components and children; references inside point into the clone.
    static GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);
    static GameObject* Instantiate(GameObject* original, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent = nullptr);
    /// Keeps the object (a root) alive across scene loads.
    static void DontDestroyOnLoad(GameObject* go);

    Transform* transform() const { return transform_; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);
    bool keptAlive() const { return keptAlive_; }

    template <class T>
    T* AddComponent();
    /// Adds a component by registered type name (scene data); nullptr for an unknown or abstract type.
    Component* AddComponent(const TypeInfo& type);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;
    Component* GetComponent(const TypeInfo& type) const;
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    /// Calls the named handler on every component of this object.
    void SendMessage(std::string_view name, MessageArg arg = {},
                     SendMessageOptions opts = SendMessageOptions::DontRequireReceiver);
    /// Calls it on this object and every ancestor.
    void SendMessageUpwards(std::string_view name, MessageArg arg = {},
                            SendMessageOptions opts = SendMessageOptions::DontRequireReceiver);
    /// Calls it on this object and every active descendant.
    void BroadcastMessage(std::string_view name, MessageArg arg = {},
                          SendMessageOptions opts = SendMessageOptions::DontRequireReceiver);

    /// The first active object with this name in the loaded scenes.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    /// Components of a type in the loaded scenes, disabled ones included; objects that are not active
    /// in the hierarchy only with `includeInactive`.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    /// Every live object, in creation order.
    static std::vector<GameObject*> All();

private:
    friend class SceneRuntime;
    friend class Transform;
    friend class Component;
    friend class TemplateLoader;
    Component* AttachComponent(std::shared_ptr<Component> c);
    static void PropagateActive(GameObject* go, bool parentActive);
    /// Recomputes active-in-hierarchy for a tree built while `creating_` (no steps run).
    static void FixActive(GameObject* go);
    static GameObject* CloneTree(GameObject* src, Transform* parent, class LoadContext& ctx,
                                 std::vector<std::pair<Component*, const Component*>>& pairs);
    int Deliver(std::string_view name, const MessageArg& arg);

    Transform* transform_ = nullptr;
    std::vector<std::shared_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool keptAlive_ = false;
    bool creating_ = false;  // components get their creation steps once the whole tree exists
    uint64_t seq_ = 0;
};

// ---- templates ----

template <class T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<T*>(AttachComponent(std::make_shared<T>()));
}

template <class T>
T* GameObject::GetComponent() const {
    return Component::FirstComponentOf<T>(components_);
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsRemoved()) out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (int i = 0; i < transform_->childCount(); ++i)
        if (T* t = transform_->GetChild(i)->gameObject()->template GetComponentInChildren<T>(includeInactive))
            return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_) return out;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (int i = 0; i < transform_->childCount(); ++i)
        for (T* t : transform_->GetChild(i)->gameObject()->template GetComponentsInChildren<T>(includeInactive))
            out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (Transform* t = transform_; t; t = t->parent()) {
        GameObject* go = t->gameObject();
        if (!includeInactive && !go->activeInHierarchy_) continue;
        if (T* c = go->GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> out;
    for (Transform* t = transform_; t; t = t->parent()) {
        GameObject* go = t->gameObject();
        if (!includeInactive && !go->activeInHierarchy_) continue;
        for (T* c : go->GetComponents<T>()) out.push_back(c);
    }
    return out;
}

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    for (GameObject* go : All()) {
        if (!includeInactive && !go->activeInHierarchy_) continue;
        if (T* t = go->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (GameObject* go : All()) {
        if (!includeInactive && !go->activeInHierarchy_) continue;
        for (T* t : go->GetComponents<T>()) out.push_back(t);
    }
    return out;
}

}  // namespace eng
