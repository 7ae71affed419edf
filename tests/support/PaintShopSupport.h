// A paint shop built in code, as the base scene lays it out: the palette holder, the choice list with
// its hidden button (swatch, decal and plane pictures), and one slot picker with a swatch per slot.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Transform.h"
#include "menus/ColorButton.h"
#include "menus/ColorTypePick.h"
#include "menus/ColorsList.h"
#include "menus/PaintDecalList.h"

namespace zeltest {

struct PaintShop {
    eng::GameObject* root = nullptr;
    PaintDecalList* list = nullptr;
    std::vector<ColorTypePick*> picks;

    /// The buttons the list shows now, in layout order.
    std::vector<eng::GameObject*> Shown() const {
        std::vector<eng::GameObject*> out;
        for (const auto& h : list->buttons)
            if (eng::GameObject* g = h.get(); g && g->activeSelf()) out.push_back(g);
        return out;
    }
    ColorButton* Button(size_t i) const { return Shown().at(i)->GetComponent<ColorButton>(); }
    ColorTypePick* Pick(int slot) const {
        for (ColorTypePick* p : picks)
            if (p->type == slot) return p;
        return nullptr;
    }
};

/// An object whose components wait for FinishTree, as when a scene is placed: fields first, then Awake.
inline eng::GameObject* PaintShopObject(const std::string& name, eng::Transform* parent = nullptr) {
    eng::GameObject* go = eng::GameObject::Create(name, parent);
    eng::SceneRuntime::SetCreating(go, true);
    return go;
}

inline eng::MeshRenderer* PaintShopRenderer(const std::string& name, eng::Transform* parent, bool enabled) {
    auto* mr = PaintShopObject(name, parent)->AddComponent<eng::MeshRenderer>();
    mr->SetSharedMaterial(std::make_shared<eng::Material>());
    mr->SetEnabled(enabled);
    return mr;
}

inline PaintShop BuildPaintShop(std::vector<eng::Color> colors, std::vector<eng::Color> colorsB,
                                std::vector<std::string> idLists, std::vector<int> slots, float distY) {
    using namespace eng;
    PaintShop s;
    s.root = PaintShopObject("Paint");
    auto* palette = s.root->AddComponent<ColorsList>();
    palette->colors = std::move(colors);
    palette->colorsB = std::move(colorsB);
    GameObject* listObject = PaintShopObject("List", s.root->transform());
    GameObject* help = PaintShopObject("Help", listObject->transform());
    GameObject* b = PaintShopObject("Button", listObject->transform());
    b->transform()->SetLocalPosition(Vector3(0.5f, -1, 0));
    auto* cb = b->AddComponent<ColorButton>();
    cb->colorR = Handle<Renderer>(PaintShopRenderer("Swatch", b->transform(), false));
    cb->decalR = Handle<Renderer>(PaintShopRenderer("Decal", b->transform(), false));
    cb->planeR = Handle<Renderer>(PaintShopRenderer("Plane", b->transform(), false));
    s.list = listObject->AddComponent<PaintDecalList>();
    s.list->helpText = Handle<GameObject>(help);
    s.list->button = Handle<GameObject>(b);
    s.list->distY = distY;
    s.list->decals = std::move(idLists);
    for (int slot : slots) {
        GameObject* p = PaintShopObject("Pick" + std::to_string(slot), s.root->transform());
        auto* pick = p->AddComponent<ColorTypePick>();
        pick->type = slot;
        pick->color = Handle<Renderer>(PaintShopRenderer("Swatch", p->transform(), true));
        s.picks.push_back(pick);
    }
    SceneRuntime::FinishTree(s.root);
    return s;
}

}  // namespace zeltest
