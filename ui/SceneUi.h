// Small scene helpers that screens share: a missing object is skipped, and a changed text tells its
// line breaker and shadow (an inactive object hears nothing, and catches up when it is shown).
#pragma once
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"

namespace sceneui {

inline void Show(eng::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}

inline void Show(const eng::Handle<eng::GameObject>& h, bool on) { Show(h.get(), on); }

inline void Show(const std::vector<eng::Handle<eng::GameObject>>& group, bool on) {
    for (const auto& h : group) Show(h, on);
}

inline void Show(const eng::Handle<eng::TextMesh>& h, bool on) {
    if (eng::TextMesh* t = h.get()) t->gameObject()->SetActive(on);
}

inline void Show(const eng::Handle<eng::Renderer>& h, bool on) {
    if (eng::Renderer* r = h.get()) r->gameObject()->SetActive(on);
}

inline void SetText(eng::TextMesh* t, const std::string& text) {
    if (!t) return;
    t->SetText(text);
    t->gameObject()->SendMessage("TextChanged");
}

inline void SetText(const eng::Handle<eng::TextMesh>& h, const std::string& text) { SetText(h.get(), text); }

inline void SetText(const eng::Handle<eng::TextMesh>& h, const std::string& text, const eng::Color& color) {
    if (eng::TextMesh* t = h.get()) t->SetColor(color);
    SetText(h.get(), text);
}

}  // namespace sceneui
