/*
 * Registers a command that drives a combo box by object name, so that scripted runs can pick
 * entries. Failures are reported as text.
 */
#include "editor/EditorScriptCommands.h"

#include <string>
#include <vector>

#include "engine/input/ScriptRunner.h"
#include "engine/scene/GameObject.h"
#include "ui/combo/MUI_ComboBox.h"

void EditorScriptCommands::Add() {
    eng::ScriptRunner::AddCommand("choose", [](const std::vector<std::string>& w) -> std::string {
        if (w.size() != 3) return "expected choose NAME INDEX";
        eng::GameObject* go = eng::GameObject::Find(w[1]);
        if (!go) return "no active object \"" + w[1] + "\"";
        auto* combo = go->GetComponent<MUI_ComboBox>();
        if (!combo) return "\"" + w[1] + "\" is no combo box";
        int index = -1;
        // The text is compared first, so an entry reading "3" wins over the entry at index 3. With
        // equal texts the last one is taken.
        for (int i = 0; i < combo->GetItemsCount(); ++i)
            if (combo->items[static_cast<size_t>(i)] == w[2]) index = i;
        if (index < 0 && !w[2].empty() && w[2].find_first_not_of("0123456789") == std::string::npos) index = std::stoi(w[2]);
        if (index < 0 || index >= combo->GetItemsCount())
            return "\"" + w[1] + "\" has " + std::to_string(combo->GetItemsCount()) + " entries";
        // The list must be open before a row is clicked; a box that is already open is not clicked
        // again.
        if (!combo->IsOpen()) combo->Click();
        combo->OnClickItem(index);
        return "";
    });
}
