#include "menus/MenuScriptCommands.h"

#include <string>
#include <vector>

#include "engine/input/ScriptRunner.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"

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
}  // namespace

void MenuScriptCommands::Add() {
    eng::ScriptRunner::AddCommand("label", [](const std::vector<std::string>& w) { return CheckText(w, true); });
    // For a text that holds more than a run can know, such as a message box's.
    eng::ScriptRunner::AddCommand("labelpart", [](const std::vector<std::string>& w) { return CheckText(w, false); });
}
