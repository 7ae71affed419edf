// Cuts its 3D text at a width and ends it with a suffix ("...").
#pragma once
#include <string>
#include <unordered_map>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

namespace eng { class TextMesh; }

class MUI_cut_TextArea : public eng::Component {
    ZEL_COMPONENT(MUI_cut_TextArea, eng::Component)
public:
    float W = 0.9f;
    std::string cutSuffix = "...";
    eng::TextMesh* textMesh = nullptr;
    std::unordered_map<char32_t, float> dictCharWidth;

    void Awake() override;
    void Start() override { Calculate(); }
    void TextChanged() { Calculate(); }
    void Calculate();
    /// Tags ("<" to the next ">") have no width when the text is rich.
    float GetTextWidth(const std::u32string& text, bool restoreOldText);
    float GetCharWidth(char32_t c, bool restoreOldText);
    eng::Vector2 Scale() const;
};
