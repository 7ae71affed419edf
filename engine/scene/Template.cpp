/*
 * Builds game objects from JSON trees, for scenes and templates alike. BuildNode first creates the
 * objects and components of the whole tree and queues each component's data; Build then reads the
 * fields and lets FinishTree run the creation steps. A nested template is built by recursion,
 * after which the node naming it applies its own keys on top. Template holds the parsed JSON, and
 * a loader registered during static initialisation lets Resources create it.
 */
#include "engine/scene/Template.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/io/JsonNumber.h"
#include "engine/io/Resources.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/SceneRuntime.h"

namespace eng {
namespace {

// Objects one build may make: a few templates nesting each other twice over would otherwise make
// billions before the depth limit is reached.
constexpr int kMaxObjectsPerBuild = 50000;

TemplateLoader::ModelExpander& Expander() {
    // Created on first use, so an expander can be registered during static initialisation in
    // whatever order that runs.
    static TemplateLoader::ModelExpander fn;
    return fn;
}

// `data` points into JSON owned by the caller or by a template in BuildState::nested, so both must
// outlive the field loop in Build. `root` is the top object of the tree or nested template that
// the entry belongs to.
struct PendingFields {
    Component* component;
    const nlohmann::json* data;
    GameObject* root;
};

struct BuildState {
    std::string source;
    std::vector<PendingFields> fields;
    std::vector<std::shared_ptr<Template>> nested;  // keeps nested data alive until fields are read
    std::vector<std::string> chain;                 // the templates being expanded, outermost first
    int depth = 0;
    int objects = 0;
    // Lets the error about too many objects be logged once instead of for every node left out.
    bool overBudget = false;
};

GameObject* BuildNode(const nlohmann::json& node, Transform* parent, GameObject* root, BuildState& st);

// Scene data comes from files: a value of the wrong kind reads as the default, never throws.
std::string StringOr(const nlohmann::json& obj, const char* key, const std::string& def) {
    auto it = obj.find(key);
    return it != obj.end() && it->is_string() ? it->get<std::string>() : def;
}

void ApplyTransform(const nlohmann::json& node, Transform* t, LoadContext& ctx) {
    // A value no float can hold is an error for that part of the transform; the rest still applies.
    auto part = [&](const char* name, auto&& apply) {
        auto it = node.find(name);
        // A missing key changes nothing, so a nested template keeps its own value for that part.
        if (it == node.end()) return;
        try {
            apply(*it);
        } catch (const std::exception& e) {
            Log::Error("Template " + ctx.source + ": " + name + ": " + e.what());
        }
    };
    part("position", [&](const nlohmann::json& j) {
        Vector3 p;
        ReadField(j, p, ctx);
        t->SetLocalPosition(p);
    });
    part("rotation", [&](const nlohmann::json& j) {
        Quaternion q;
        ReadField(j, q, ctx);
        t->SetLocalRotation(q);
    });
    part("scale", [&](const nlohmann::json& j) {
        Vector3 s = Vector3::one;
        // A single number scales all axes alike: 2 means 2 on each of them.
        if (j.is_number()) {
            float f = 1;
            ReadField(j, f, ctx);
            s = Vector3::one * f;
        } else {
            ReadField(j, s, ctx);
        }
        t->SetLocalScale(s);
    });
}

GameObject* BuildNode(const nlohmann::json& node, Transform* parent, GameObject* root, BuildState& st) {
    if (!node.is_object()) {
        Log::Error("Template " + st.source + ": a node is not an object");
        return nullptr;
    }
    // The 64th level is still built and the 65th refused. A node that names a template uses one
    // level and the template's top node another. Each return path below has to lower the depth
    // again, or later siblings would hit the limit too early.
    if (++st.depth > 64) {
        Log::Error("Template " + st.source + ": nesting too deep");
        --st.depth;
        return nullptr;
    }
    LoadContext tctx;
    tctx.source = st.source;
    GameObject* go = nullptr;

    // Counts objects over the whole build, not per branch: the 50000th is created and the next one
    // refused. What already exists is kept and finished normally.
    if (st.objects >= kMaxObjectsPerBuild) {
        if (!st.overBudget)
            Log::Error("Template " + st.source + ": more than " + std::to_string(kMaxObjectsPerBuild) +
                       " objects; the rest of the tree is left out");
        st.overBudget = true;
        --st.depth;
        return nullptr;
    }
    if (auto it = node.find("template"); it != node.end() && it->is_string()) {
        const std::string path = it->get<std::string>();
        auto nested = Template::Load(path);
        if (!nested) {
            --st.depth;
            return nullptr;
        }
        const std::string& key = nested->path.empty() ? path : nested->path;
        // If A nests B and B nests A, the chain holds A and B when A turns up again, and that
        // child is refused. Using one template for two siblings is fine, since its key is popped
        // after each.
        if (std::find(st.chain.begin(), st.chain.end(), key) != st.chain.end()) {
            Log::Error("Template " + st.source + ": template \"" + key + "\" nests itself; that child is left out");
            --st.depth;
            return nullptr;
        }
        st.nested.push_back(nested);
        st.chain.push_back(key);
        // Passing no root makes the nested template's top object the root for its own components.
        go = BuildNode(nested->data(), parent, nullptr, st);
        st.chain.pop_back();
        if (!go) {
            --st.depth;
            return nullptr;
        }
    } else {
        go = GameObject::Create(StringOr(node, "name", "GameObject"), nullptr);
        ++st.objects;
        // Set before the object gets a parent or components; ActivateTree clears it once the tree
        // is complete.
        SceneRuntime::SetCreating(go, true);
        if (parent) go->transform()->SetParent(parent, false);
    }
    if (!root) root = go;
    // From here on plain nodes and nested templates share the code. For a nested template, a key
    // on this node replaces what the template set, and a missing key leaves it.
    if (auto it = node.find("name"); it != node.end() && it->is_string()) go->SetName(it->get<std::string>());
    if (auto it = node.find("tag"); it != node.end() && it->is_string()) go->SetTag(it->get<std::string>());
    if (auto it = node.find("layer"); it != node.end() && it->is_number_integer()) {
        // An integer that does not fit an int is logged, and the layer stays as it was.
        if (auto layer = JsonNumber::As<int>(*it)) go->SetLayer(*layer);
        else Log::Error("Template " + st.source + ": layer: " + JsonNumber::Describe(*it));
    }
    if (auto it = node.find("active"); it != node.end() && it->is_boolean()) go->SetActive(it->get<bool>());
    ApplyTransform(node, go->transform(), tctx);

    if (auto it = node.find("model"); it != node.end() && it->is_string()) {
        if (!Expander()) Log::Error("Template " + st.source + ": models need the renderer, none registered");
        else if (!Expander()(it->get<std::string>(), go))
            Log::Error("Template " + st.source + ": missing model \"" + it->get<std::string>() + "\"");
    }
    if (auto it = node.find("components"); it != node.end() && it->is_array()) {
        for (const auto& cj : *it) {
            if (!cj.is_object()) {
                Log::Error("Template " + st.source + ": a component entry is not an object");
                continue;
            }
            const std::string type = StringOr(cj, "type", "");
            const TypeInfo* info = TypeRegistry::Find(type);
            if (!info || !info->create) {
                Log::Error("Template " + st.source + ": unknown component type \"" + type + "\"");
                continue;
            }
            Component* c = nullptr;
            // The object already has its transform, so such an entry only supplies field values
            // for it.
            if (info == &Transform::StaticType()) c = go->transform();
            else c = go->AddComponent(*info);
            if (!c) continue;
            if (auto en = cj.find("enabled"); en != cj.end() && en->is_boolean()) c->SetEnabled(en->get<bool>());
            // Only queued here: the fields are read when the whole tree exists, so a read that
            // starts from the root also finds objects built later.
            st.fields.push_back({c, &cj, root});
        }
    }
    if (auto it = node.find("children"); it != node.end() && it->is_array()) {
        // The result is not needed: a child that fails is left out and its siblings are still
        // built.
        for (const auto& ch : *it) BuildNode(ch, go->transform(), root, st);
    }
    --st.depth;
    return go;
}

}  // namespace

GameObject* TemplateLoader::Build(const nlohmann::json& node, Transform* parent, const std::string& source) {
    BuildState st;
    st.source = source;
    // The source starts the chain, so a template that directly nests itself is caught at the first
    // repeat.
    st.chain.push_back(source);
    GameObject* root = BuildNode(node, parent, nullptr, st);
    if (!root) return nullptr;
    for (const auto& pf : st.fields) {
        if (pf.component->IsRemoved()) continue;
        LoadContext ctx;
        ctx.root = pf.root;
        ctx.source = source;
        // Goes through the type's fields rather than the JSON keys: unknown keys are ignored and
        // missing ones keep their defaults. A read that throws costs only that field.
        for (const FieldInfo* f : pf.component->GetType().AllFields()) {
            auto it = pf.data->find(f->name);
            if (it == pf.data->end()) continue;
            try {
                f->read(pf.component, *it, ctx);
            } catch (const std::exception& e) {
                Log::Error("Template " + source + ": field " + f->name + ": " + e.what());
            }
        }
    }
    // Comes after the field loop, so Awake and OnEnable see the loaded values.
    SceneRuntime::FinishTree(root);
    return root;
}

void TemplateLoader::RegisterModelExpander(ModelExpander fn) { Expander() = std::move(fn); }

Template::Template() : data_(std::make_unique<nlohmann::json>()) {}
Template::~Template() = default;

const nlohmann::json& Template::data() const { return *data_; }
void Template::SetData(nlohmann::json data) { *data_ = std::move(data); }

GameObject* Template::Instantiate(Transform* parent) const {
    return TemplateLoader::Build(*data_, parent, path);
}

GameObject* Template::Instantiate(const Vector3& position, const Quaternion& rotation, Transform* parent) const {
    GameObject* go = Instantiate(parent);
    // Applied after Build, so Awake and OnEnable have already run with the template's own
    // transform.
    if (go) go->transform()->SetPositionAndRotation(position, rotation);
    return go;
}

const nlohmann::json* Template::FindComponent(const TypeInfo& type) const {
    const nlohmann::json& data = *data_;
    const auto comps = data.find("components");
    if (comps == data.end() || !comps->is_array()) return nullptr;
    for (const auto& cj : *comps) {
        if (!cj.is_object()) continue;
        const TypeInfo* info = TypeRegistry::Find(StringOr(cj, "type", ""));
        // The first entry whose type is `type` or derives from it wins. `create` must be set
        // because ReadComponent calls it on the result. Children and nested templates are not
        // searched.
        if (info && info->IsA(type) && info->create) return &cj;
    }
    return nullptr;
}

std::shared_ptr<Component> Template::ReadComponent(const TypeInfo& type) const {
    const nlohmann::json* found = FindComponent(type);
    if (!found) {
        const auto comps = data_->find("components");
        // A template with no component list gives null without an error; the message is for a list
        // that lacks the type.
        if (comps != data_->end() && comps->is_array())
            Log::Error("Template " + path + ": no component of type " + type.name);
        return nullptr;
    }
    const nlohmann::json& cj = *found;
    const TypeInfo* info = TypeRegistry::Find(StringOr(cj, "type", ""));
    // Created on its own: it is attached to no object here and gets no life cycle steps, only its
    // field values.
    auto c = info->create();
    LoadContext ctx;
    ctx.readAsData = true;
    ctx.source = path;
    for (const FieldInfo* f : info->AllFields()) {
        auto it = cj.find(f->name);
        if (it == cj.end()) continue;
        try {
            f->read(c.get(), *it, ctx);
        } catch (const std::exception& e) {
            Log::Error("Template " + path + ": field " + f->name + ": " + e.what());
        }
    }
    return c;
}

std::shared_ptr<Template> Template::Load(const std::string& path) {
    auto t = Resources::Load<Template>(path);
    // Build uses the path in error messages and to detect a template nesting itself.
    if (t && t->path.empty()) t->path = path;
    return t;
}

GameObject* Template::Instantiate(const std::string& path, Transform* parent) {
    auto t = Load(path);
    return t ? t->Instantiate(parent) : nullptr;
}

namespace {
// The lambda runs during static initialisation, which registers the loader before any code asks
// for it by hand.
const bool templateLoaderRegistered = [] {
    Resources::RegisterLoader<Template>({".json"}, [](const std::string& full) -> std::shared_ptr<Template> {
        std::ifstream in(full);
        if (!in) return nullptr;
        auto t = std::make_shared<Template>();
        try {
            // The last two arguments make a syntax error throw, which is caught below, and let the
            // file contain comments.
            t->SetData(nlohmann::json::parse(in, nullptr, true, true));
        } catch (const std::exception& e) {
            Log::Error("Template " + full + " is not valid JSON: " + e.what());
            return nullptr;
        }
        return t;
    });
    return true;
}();
}  // namespace

}  // namespace eng
