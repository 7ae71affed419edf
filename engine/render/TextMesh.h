// 3D text: laid out on the CPU when read, so its bounds are right as soon as the text is set.
// Drawn by the MeshRenderer on the same object (added at creation with the font's material).
#pragma once
#include <memory>
#include <string>

#include "engine/render/Font.h"
#include "engine/render/Mesh.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Component.h"

namespace eng {

template <class T>
class TypeBuilder;

class TextMesh : public Component {
    ZEL_COMPONENT(TextMesh, Component)
public:
    TextMesh();
    ~TextMesh() override;

    const std::string& text() const { return text_; }
    void SetText(std::string t);
    /// The font (the default font when none was set).
    Font* font() const;
    void SetFont(std::shared_ptr<Font> f);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int v) { fontSize_ = v; dirty_ = true; }
    float characterSize() const { return characterSize_; }
    void SetCharacterSize(float v) { characterSize_ = v; dirty_ = true; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float v) { lineSpacing_ = v; dirty_ = true; }
    TextAnchor anchor() const { return anchor_; }
    void SetAnchor(TextAnchor a) { anchor_ = a; dirty_ = true; }
    TextAlignment alignment() const { return alignment_; }
    void SetAlignment(TextAlignment a) { alignment_ = a; dirty_ = true; }
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle f) { fontStyle_ = f; dirty_ = true; }
    Color color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; dirty_ = true; }
    bool richText() const { return richText_; }
    void SetRichText(bool on) { richText_ = on; dirty_ = true; }
    float tabSize() const { return tabSize_; }
    void SetTabSize(float v) { tabSize_ = v; dirty_ = true; }
    float offsetZ() const { return offsetZ_; }
    void SetOffsetZ(float v) { offsetZ_ = v; dirty_ = true; }
    float wrapWidth() const { return wrapWidth_; }
    void SetWrapWidth(float v) { wrapWidth_ = v; dirty_ = true; }

    /// Whether the font (or its fallbacks) can show the character.
    bool HasCharacter(char32_t c) const;

    /// Layout of the current text (recomputed when anything changed).
    const TextLayoutResult& layout();
    /// Box around the glyphs in the object's space, and in world space.
    Bounds localBounds() { return layout().bounds; }
    Bounds bounds();
    /// The glyph mesh (rebuilt when the layout or the font atlas changed).
    Mesh* textMesh();

    void Awake() override;
    static void Reflect(TypeBuilder<TextMesh>& r);

private:
    void Relayout();
    std::string text_;
    std::shared_ptr<Font> font_;
    int fontSize_ = 0;
    float characterSize_ = 1.0f;
    float lineSpacing_ = 1.0f;
    TextAnchor anchor_ = TextAnchor::UpperLeft;
    TextAlignment alignment_ = TextAlignment::Left;
    FontStyle fontStyle_ = FontStyle::Normal;
    Color color_ = Color(1, 1, 1, 1);
    bool richText_ = true;
    float tabSize_ = 4.0f;
    float offsetZ_ = 0.0f;
    float wrapWidth_ = 0.0f;
    TextLayoutResult layout_;
    std::shared_ptr<Mesh> mesh_;
    bool dirty_ = true;
    bool meshDirty_ = true;
    int atlasWidth_ = 0;
};

}  // namespace eng
