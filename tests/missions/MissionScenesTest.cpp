// The scenes around a mission hold together: every field a component entry sets is a field of its
// type, every button's call reaches a handler on the object it names, and every key the scenes and
// the mission's code ask for has an English text.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/localization/Trl.h"
#include "engine/io/Resources.h"
#include "engine/scene/TypeInfo.h"

namespace {

using nlohmann::json;

// Both tests go through this list, so a scene added here has its fields, calls and texts checked.
const std::vector<std::string> kScenes = {"mission", "menu", "base"};

// A file that is absent or malformed makes json::parse throw, which gtest reports as a failure of
// the running test.
json LoadJson(const std::string& path) {
    std::ifstream in(std::string(ZEL_RESOURCE_DIR) + "/" + path + ".json");
    return json::parse(in);
}

json LoadScene(const std::string& name) { return LoadJson("scenes/" + name); }

// The node at a path below `root` ("A/B"), or the root itself for "." or its own name.
const json* FindNode(const json& root, const std::string& path) {
    if (path == "." || path == root.value("name", "")) return &root;
    const json* node = &root;
    size_t start = 0;
    // One path part is taken per round. "A/B" first looks for "A" among the root's children, then
    // for "B" among those of "A", and stops when no slash is left.
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // The search does not stop at a match, so of several children with the same name the last
        // one is taken.
        const json* next = nullptr;
        if (auto it = node->find("children"); it != node->end())
            for (const auto& c : *it)
                if (c.value("name", "") == part) next = &c;
        // One missing part ends the search with null; the caller turns that into a reported
        // problem.
        if (!next) return nullptr;
        node = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return node;
}

// The walk collects what it finds instead of asserting, so one run can report all the problems of
// a scene and the same walk can also serve the text test.
struct Walker {
    std::string scene;
    std::vector<std::string> problems;
    std::set<std::string> keys;

    // `node` moves down the tree, while `root` stays the top object, because the paths in
    // objectToCall are resolved from there and not from the button.
    void Node(const json& node, const json& root) {
        for (const auto& c : node.value("components", json::array())) {
            const std::string type = c.value("type", "");
            const eng::TypeInfo* info = eng::TypeRegistry::Find(type);
            if (!info) {
                problems.push_back(scene + ": unknown type " + type);
                // An unknown type has no field list to compare with, so its fields and calls are
                // not examined.
                continue;
            }
            // These two belong to the entry itself and need not be fields of the component's type.
            std::set<std::string> fields = {"type", "enabled"};
            for (const eng::FieldInfo* f : info->AllFields()) fields.insert(f->name);
            for (const auto& [k, v] : c.items())
                if (!fields.count(k)) problems.push_back(scene + ": " + type + " has no field " + k);
            if (c.contains("functionToCall")) Call(c, root);
            // The key to translate is the text of the TextMesh on the same node.
            // node["components"] is known to exist here, since the loop is running over its
            // entries.
            if (type == "Translate")
                for (const auto& t : node["components"])
                    if (t.value("type", "") == "TextMesh") keys.insert(t.value("text", ""));
        }
        for (const auto& ch : node.value("children", json::array())) Node(ch, root);
    }

    void Call(const json& c, const json& root) {
        const std::string target = c.value("objectToCall", "");
        const std::string fn = c.value("functionToCall", "");
        const json* node = FindNode(root, target);
        if (!node) {
            problems.push_back(scene + ": no object " + target + " to call " + fn);
            return;
        }
        // This is a copy, so adding the template's components does not change the loaded scene.
        json components = node->value("components", json::array());
        // A template's own components answer as well as those the scene adds to it.
        if (node->contains("template"))
            for (const auto& t : LoadJson((*node)["template"].get<std::string>()).value("components", json::array()))
                components.push_back(t);
        // One component that knows the message is enough. Types that are not registered are passed
        // over here, as Node reports them where they stand in the scene.
        for (const auto& t : components)
            if (const eng::TypeInfo* info = eng::TypeRegistry::Find(t.value("type", "")); info && info->FindMessage(fn))
                return;
        problems.push_back(scene + ": nothing on " + target + " answers " + fn);
    }
};

TEST(MissionScenes, ComponentEntriesNameRealFieldsAndButtonsReachTheirHandlers) {
    for (const std::string& name : kScenes) {
        Walker w{name, {}, {}};
        const json scene = LoadScene(name);
        // Each top object is its own root, so a call can only be resolved to a node within the
        // same top object.
        for (const auto& o : scene["objects"]) w.Node(o, o);
        for (const auto& p : w.problems) ADD_FAILURE() << p;
    }
}

TEST(MissionScenes, EveryKeyTheScenesAndTheMissionAskForHasAnEnglishText) {
    eng::Resources::SetRoot(ZEL_RESOURCE_DIR);
    Trl::SetLanguage("EN");
    // The code asks for these keys itself, so they are listed by hand; the walk finds only those
    // under a Translate component.
    std::set<std::string> keys = {"tMoreObjectivesOnList",       "tSecondaryObjective",        "tDestroyAllEnemies",
                                  "tMissionQuestion_customMode", "tMissionQuestion_basicMode", "tFailReason_PlaneDestroyed",
                                  "tSteeringTipSensitivity",     "tReturntoMissionArea"};
    for (const std::string& name : kScenes) {
        Walker w{name, {}, {}};
        const json scene = LoadScene(name);
        for (const auto& o : scene["objects"]) w.Node(o, o);
        // Without this check a scene in which the walk found no Translate text would pass
        // unnoticed.
        EXPECT_FALSE(w.keys.empty()) << name;
        keys.insert(w.keys.begin(), w.keys.end());
    }
    for (const std::string& k : keys) EXPECT_TRUE(Trl::Has(k)) << k;
    EXPECT_EQ(Trl::GetFormat("tDestroyAllEnemies", 7), "Destroy all enemies: 7 left");
    // An unreplaced "{0}" would mean that the argument did not reach the text.
    EXPECT_EQ(Trl::GetFormat("tMissionQuestion_basicMode", "2").find("{0}"), std::string::npos);
}

}  // namespace
