#include "menus/MenuScriptCommands.h"

#include <string>
#include <vector>

#include "engine/input/ScriptRunner.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "menus/Tutorial.h"
#include "menus/TutorialPointer.h"

namespace {
/// Empty when the active object w[1] shows w[2] (as its whole text, or within it).
std::string CheckText(const std::vector<std::string>& w, bool whole) {
    if (w.size() != 3) return "expected " + w[0] + " NAME TEXT";
    eng::GameObject* go = eng::GameObject::Find(w[1]);
    if (!go) return "no active object \"" + w[1] + "\"";
    eng::TextMesh* t = go->GetComponent<eng::TextMesh>();
    if (!t) return "\"" + w[1] + "\" has no 3D text";
    const bool ok = whole ? t->text() == w[2] : t->text().find(w[2]) != std::string::npos;
    return ok ? "" : "\"" + w[1] + "\" shows \"" + t->text() + "\"";
}
/// Empty when the tutorial stands at step w[1].
std::string CheckTutorialStep(const std::vector<std::string>& w) {
    if (w.size() != 2) return "expected tutorial STEP";
    const std::string now = std::to_string(Tutorial::step);
    return now == w[1] ? "" : "the tutorial is at step " + now;
}

/// Empty when the tutorial pointer w[1] is shown (w[2] "shown") or hidden ("hidden").
std::string CheckPointer(const std::vector<std::string>& w) {
    if (w.size() != 3 || (w[2] != "shown" && w[2] != "hidden")) return "expected pointer NAME shown|hidden";
    eng::GameObject* go = eng::GameObject::Find(w[1]);
    TutorialPointer* p = go ? go->GetComponent<TutorialPointer>() : nullptr;
    if (!p) return "no active tutorial pointer \"" + w[1] + "\"";
    return p->hidden == (w[2] == "hidden") ? "" : "\"" + w[1] + "\" is " + (p->hidden ? "hidden" : "shown");
}
}  // namespace

void MenuScriptCommands::Add() {
    eng::ScriptRunner::AddCommand("tutorial", CheckTutorialStep);
    eng::ScriptRunner::AddCommand("pointer", CheckPointer);
    eng::ScriptRunner::AddCommand("label", [](const std::vector<std::string>& w) { return CheckText(w, true); });
    // For a text that holds more than a run can know, such as a message box's.
    eng::ScriptRunner::AddCommand("labelpart", [](const std::vector<std::string>& w) { return CheckText(w, false); });
}
