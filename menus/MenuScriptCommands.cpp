#include "menus/MenuScriptCommands.h"

#include <string>
#include <vector>

#include "engine/input/ScriptRunner.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"

void MenuScriptCommands::Add() {
    eng::ScriptRunner::AddCommand("label", [](const std::vector<std::string>& w) -> std::string {
        if (w.size() != 3) return "expected label NAME TEXT";
        eng::GameObject* go = eng::GameObject::Find(w[1]);
        if (!go) return "no active object \"" + w[1] + "\"";
        eng::TextMesh* t = go->GetComponent<eng::TextMesh>();
        if (!t) return "\"" + w[1] + "\" has no 3D text";
        if (t->text() != w[2]) return "\"" + w[1] + "\" shows \"" + t->text() + "\"";
        return "";
    });
}
