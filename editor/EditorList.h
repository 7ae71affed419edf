// The list layout the editor's windows share: one copy of a hidden line template per entry, one step
// apart, each line's buttons told its index, and the add button under the last line.
#pragma once
#include <functional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

struct EditorList {
    eng::Handle<eng::GameObject> lineTemplate;
    /// Stands where the second line belongs: only the spacing is read from it.
    eng::Handle<eng::GameObject> lineNext;
    eng::Handle<eng::GameObject> addButton;
    /// The add button's local height above the template, taken at creation.
    float addButtonDy = 0;
    /// Send "MUI_SetParam" with the index to each line's direct children.
    bool sendParam = true;
    std::vector<eng::Handle<eng::GameObject>> lines;

    /// Takes the add button's offset and hides the template and the spacing marker.
    void Init();
    /// Destroys the lines made before and makes `count` new ones, each filled by `fill`.
    void Fill(int count, const std::function<void(eng::GameObject* line, int index)>& fill, bool resetScroll);
};
