/*
 * Builds objects, attaches their components, switches them on and off through the tree, delivers
 * messages by name and clones whole trees. SceneRuntime registers the objects and carries out
 * waking and enabling. activeInHierarchy_ caches whether an object and all its ancestors are on,
 * so a change to activeSelf_ must be followed by PropagateActive, or by FixActive during a build.
 * While creating_ is set, components are attached without being woken; Instantiate first completes
 * the copy and then activates it in one go.
 */
#include "engine/scene/GameObject.h"

#include "engine/base/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/SceneRuntime.h"

namespace eng {

GameObject::GameObject() = default;
GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    auto go = std::make_shared<GameObject>();
    go->SetName(name);
    // Objects made under a tree that is still being built join that build.
    go->creating_ = parent && parent->gameObject()->creating_;
    // The local shared pointer ends with this call, so the object lives on through its
    // registration.
    SceneRuntime::Instance().Register(go);
    // The Transform goes on first, because parenting below and many other methods use transform_
    // without a check.
    go->AttachComponent(std::make_shared<Transform>());
    if (parent) {
        go->transform_->SetParent(parent, false);
    }
    return go.get();
}

Component* GameObject::AttachComponent(std::shared_ptr<Component> c) {
    Component* raw = c.get();
    // Must be set before the runtime calls below, since a component reaches its object, siblings
    // and transform through it.
    raw->gameObject_ = this;
    components_.push_back(std::move(c));
    if (auto* t = dynamic_cast<Transform*>(raw)) {
        // The first Transform stays the object's transform, even if another is attached.
        if (!transform_) transform_ = t;
    }
    SceneRuntime::Instance().OnAttached(raw);
    // On an object being built or already removed, the component is only stored and announced.
    if (!creating_ && !IsRemoved()) {
        SceneRuntime::Instance().Awaken(raw);
        SceneRuntime::Instance().Enable(raw);
    }
    return raw;
}

Component* GameObject::AddComponent(const TypeInfo& type) {
    if (!type.create) {
        Log::Error("AddComponent: type " + type.name + " cannot be created");
        return nullptr;
    }
    return AttachComponent(type.create());
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
    // Goes in order of attachment, so the earliest match wins.
    for (const auto& c : components_)
        if (!c->IsRemoved() && c->GetType().IsA(type)) return c.get();
    return nullptr;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("GameObject.SetLayer: layer " + std::to_string(layer) + " is outside 0..31");
        return;
    }
    layer_ = layer;
}

void GameObject::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    Transform* root = go->transform()->root();
    // The mark goes on the root, so passing a child marks the top of its tree.
    root->gameObject()->keptAlive_ = true;
}

void GameObject::PropagateActive(GameObject* go, bool parentActive) {
    const bool was = go->activeInHierarchy();
    const bool now = parentActive && go->activeSelf();
    // An unchanged state ends the walk, as the children depend only on this result. Switching on
    // an object under an inactive parent gives false before and after, so nothing below is
    // visited.
    if (was == now) return;
    go->activeInHierarchy_ = now;
    // Switching on goes from parent to children, switching off from children to parent. Both walk
    // a copy of the child list, because component callbacks may change it.
    if (now) {
        SceneRuntime::Instance().HierarchyActiveChanged(go, was);
        // A component may switch its own object off again while it is enabled: its children stay off.
        for (Transform* c : std::vector<Transform*>(go->transform()->children()))
            PropagateActive(c->gameObject(), go->activeInHierarchy());
    } else {
        for (Transform* c : std::vector<Transform*>(go->transform()->children())) PropagateActive(c->gameObject(), now);
        SceneRuntime::Instance().HierarchyActiveChanged(go, was);
    }
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on || IsRemoved()) return;
    activeSelf_ = on;
    Transform* p = transform_->parent();
    // An object without a parent counts as having an active one.
    const bool parentActive = !p || p->gameObject()->activeInHierarchy();
    if (creating_) {
        // Only this object's cache is updated and no callback runs; FixActive works out the whole
        // tree at the end of cloning.
        activeInHierarchy_ = parentActive && on;
        return;
    }
    PropagateActive(this, parentActive);
}

// Returns how many components took the message. The copied list also keeps a component alive if a
// handler removes it, and the check in the loop then skips it.
int GameObject::Deliver(std::string_view name, const MessageArg& arg) {
    int answered = 0;
    auto comps = components_;  // a handler may add or remove components
    for (auto& c : comps) {
        if (c->IsRemoved()) continue;
        const MessageHandler* h = c->GetType().FindMessage(name);
        if (!h) continue;
        bool ok = false;
        try {
            ok = (*h)(c.get(), arg);
        } catch (const std::exception& e) {
            Log::Error(c->GetType().name + "." + std::string(name) + ": " + e.what());
            // A handler that threw was still reached, so it counts as a receiver. One whose
            // argument did not fit does not count, so RequireReceiver can log a second error for
            // it.
            ok = true;
        }
        if (ok) ++answered;
        else Log::Error("SendMessage " + std::string(name) + ": argument does not fit " + c->GetType().name);
    }
    return answered;
}

static void RequireLog(std::string_view name, int answered, SendMessageOptions opts, const GameObject* go) {
    if (answered == 0 && opts == SendMessageOptions::RequireReceiver)
        Log::Error("SendMessage " + std::string(name) + " has no receiver on " + go->name());
}

void GameObject::SendMessage(std::string_view name, MessageArg arg, SendMessageOptions opts) {
    // An inactive object gets nothing, which counts as having no receiver.
    int n = activeInHierarchy_ ? Deliver(name, arg) : 0;
    RequireLog(name, n, opts, this);
}

void GameObject::SendMessageUpwards(std::string_view name, MessageArg arg, SendMessageOptions opts) {
    int n = 0;
    // Starts with this object and skips inactive ones, but goes on climbing past them.
    for (Transform* t = transform_; t; t = t->parent())
        if (t->gameObject()->activeInHierarchy_) n += t->gameObject()->Deliver(name, arg);
    RequireLog(name, n, opts, this);
}

void GameObject::BroadcastMessage(std::string_view name, MessageArg arg, SendMessageOptions opts) {
    int n = 0;
    // Handles, because a handler may destroy an object that is still waiting on the stack; it then
    // comes back as null and is passed over.
    std::vector<Handle<GameObject>> stack{Handle<GameObject>(this)};
    while (!stack.empty()) {
        GameObject* go = stack.back().get();
        stack.pop_back();
        // Leaving here also skips everything below an inactive object.
        if (!go || !go->activeInHierarchy_) continue;
        n += go->Deliver(name, arg);
        const auto& ch = go->transform_->children();
        // Pushed in reverse so the first child is popped first: with children A and B the order is
        // this object, A, all below A, then B. The list is read after delivery, so children added
        // by a handler are included.
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.emplace_back((*it)->gameObject());
    }
    RequireLog(name, n, opts, this);
}

std::vector<GameObject*> GameObject::All() { return SceneRuntime::Instance().LiveObjects(); }

GameObject* GameObject::Find(std::string_view name) {
    // A plain name matches an object at any depth. With a slash, "Arm/Hand" needs a root named Arm
    // and looks up Hand from there; if that root lacks it, the search goes on with the next root.
    const auto slash = name.find('/');
    for (GameObject* go : All()) {
        if (!go->activeInHierarchy_) continue;
        if (slash == std::string_view::npos) {
            if (go->name() == name) return go;
        } else if (!go->transform_->parent() && go->name() == name.substr(0, slash)) {
            if (Transform* t = go->transform_->Find(name.substr(slash + 1)); t && t->gameObject()->activeInHierarchy_)
                return t->gameObject();
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (GameObject* go : All())
        if (go->activeInHierarchy_ && go->tag_ == tag) return go;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* go : All())
        if (go->activeInHierarchy_ && go->tag_ == tag) out.push_back(go);
    return out;
}

// ---- cloning ----

GameObject* GameObject::CloneTree(GameObject* src, Transform* parent, LoadContext& ctx,
                                  std::vector<std::pair<Component*, const Component*>>& pairs) {
    auto go = std::make_shared<GameObject>();
    go->SetName(src->name());
    // Set before anything is attached, so neither AddComponent nor SetEnabled below wakes the
    // copy.
    go->creating_ = true;
    go->activeSelf_ = src->activeSelf();
    SceneRuntime::Instance().Register(go);
    GameObject* raw = go.get();
    raw->SetTag(src->tag());
    raw->SetLayer(src->layer());
    // Maps each original to its copy, objects here and components below, for the field copy that
    // follows once the tree is complete.
    ctx.cloneMap[src] = raw;
    for (const auto& c : src->components()) {
        if (c->IsRemoved()) continue;
        Component* copy = nullptr;
        if (dynamic_cast<Transform*>(c.get())) {
            // This object was not made by Create, so it has no Transform until this call.
            copy = raw->AddComponent<Transform>();
        } else {
            copy = raw->AddComponent(c->GetType());
            // A type that cannot be created is left out of the clone, without an entry in the map
            // or the pairs.
            if (!copy) continue;
            copy->SetEnabled(c->enabled());
        }
        ctx.cloneMap[c.get()] = copy;
        pairs.emplace_back(copy, c.get());
    }
    Transform* t = raw->transform();
    Transform* st = src->transform();
    if (parent) t->SetParent(parent, false);
    // Set after parenting, so the local pose ends up equal to the original's whatever SetParent
    // does to it.
    t->SetLocalPosition(st->localPosition());
    t->SetLocalRotation(st->localRotation());
    t->SetLocalScale(st->localScale());
    for (Transform* child : st->children()) CloneTree(child->gameObject(), t, ctx, pairs);
    return raw;
}

void GameObject::FixActive(GameObject* go) {
    Transform* p = go->transform()->parent();
    const bool parentActive = !p || p->gameObject()->activeInHierarchy();
    // Parents come before children, since each child reads its parent's cached value. Unlike
    // PropagateActive, this runs no callbacks.
    go->activeInHierarchy_ = parentActive && go->activeSelf();
    for (Transform* c : go->transform()->children()) FixActive(c->gameObject());
}

GameObject* GameObject::Instantiate(GameObject* original, Transform* parent) {
    if (!original || original->IsRemoved()) {
        Log::Error("Instantiate: the original is none");
        return nullptr;
    }
    LoadContext ctx;
    std::vector<std::pair<Component*, const Component*>> pairs;
    // Cloned without a parent and attached afterwards, so cloning an object under itself does not
    // add to the child list being walked.
    GameObject* root = CloneTree(original, nullptr, ctx, pairs);
    // Under a parent, the copied local pose now counts relative to that parent.
    if (parent) root->transform()->SetParent(parent, false);
    else {
        // A root clone keeps the original's world pose.
        root->transform()->SetPosition(original->transform()->position());
        root->transform()->SetRotation(original->transform()->rotation());
    }
    // Waits until the whole tree exists, because a field may refer to an object cloned later.
    // Activation comes last, so callbacks find the fields and active flags complete.
    for (auto& [dst, src] : pairs) CopyRegisteredFields(dst, src, ctx);
    FixActive(root);
    SceneRuntime::Instance().ActivateTree(root);
    return root;
}

GameObject* GameObject::Instantiate(GameObject* original, const Vector3& position, const Quaternion& rotation,
                                    Transform* parent) {
    GameObject* go = Instantiate(original, parent);
    // The tree is already activated here, so callbacks run during activation see the pose given by
    // the other overload.
    if (go) go->transform()->SetPositionAndRotation(position, rotation);
    return go;
}

}  // namespace eng
