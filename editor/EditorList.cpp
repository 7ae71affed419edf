/*
 * Rebuilds a window's list by cloning a template object for each entry and placing the copies by
 * world position. Init must run once before Fill, because it measures the add button's offset.
 */
#include "editor/EditorList.h"

#include <string>

#include "core/config/MUI_data.h"
#include "engine/base/Log.h"
#include "engine/scene/Transform.h"
#include "ui/scroll/MUI_ClippedScroll.h"

using namespace eng;

void EditorList::Init() {
    GameObject* t = lineTemplate.get();
    if (!t) return;
    if (GameObject* b = addButton.get()) addButtonDy = b->transform()->localPosition().y - t->transform()->localPosition().y;
    t->SetActive(false);
    if (GameObject* n = lineNext.get()) n->SetActive(false);
}

void EditorList::Fill(int count, const std::function<void(GameObject*, int)>& fill, bool resetScroll) {
    GameObject* t = lineTemplate.get();
    if (!t) {
        Log::Error("EditorList: no line template");
        return;
    }
    MUI_ClippedScroll* scroll = t->GetComponentInParent<MUI_ClippedScroll>(true);
    GameObject* container = scroll ? scroll->container.get() : nullptr;
    // Remembered before the rebuild, so a refill can return to the same place.
    const Vector3 scrollPos = container ? container->transform()->localPosition() : Vector3::zero;
    // Destroyed at once, so the old lines are gone before the scroll measures its contents.
    for (const auto& h : lines)
        if (GameObject* g = h.get()) Object::DestroyImmediate(g);
    lines.clear();
    t->SetActive(true);
    Transform* tt = t->transform();
    const Vector3 origin = tt->position();
    // Negative when lines run downwards: a template at 100 and a marker at 70 give -30, so lines
    // stand at 100, 70 and 40.
    const float step = lineNext ? lineNext->transform()->position().y - origin.y : -1.0f;
    // Starts one step before the first line, so in an empty list the add button moves up by one
    // line.
    float lastY = origin.y - step;
    for (int i = 0; i < count; ++i) {
        Vector3 p = origin;
        p.y = origin.y + step * static_cast<float>(i);
        GameObject* line = GameObject::Instantiate(t, p, tt->rotation(), tt->parent());
        line->SetActive(true);
        // Named by index, so a line can be told from its neighbours.
        line->SetName(t->name() + std::to_string(i));
        lines.emplace_back(line);
        if (fill) fill(line, i);
        if (sendParam)
            for (Transform* c : line->transform()->children()) c->gameObject()->SendMessage("MUI_SetParam", i);
        lastY = p.y;
    }
    t->SetActive(false);
    if (GameObject* b = addButton.get()) {
        Vector3 p = b->transform()->position();
        // The offset was measured in local units, so it is scaled to fit the world position.
        p.y = lastY + addButtonDy * MUI_data::scale;
        b->transform()->SetPosition(p);
    }
    if (scroll) {
        scroll->ContentsChanged();
        scroll->AutoAdjustToContents(true);
        if (resetScroll) scroll->ResetPosition();
        else if (container) container->transform()->SetLocalPosition(scrollPos);
    }
}
