// Breaks its 3D text into lines no wider than a wanted width (the text has no wrap of its own),
// optionally joining the author's single breaks first and justifying the lines.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/text/TextSize.h"

namespace eng { class Renderer; }

class MUI_setup_LineBreak : public eng::Component {
    ZEL_COMPONENT(MUI_setup_LineBreak, eng::Component)
public:
    /// Line width in the local units of the text's parent.
    float wantedWidth = 5;
    bool removeLineBreaks = false;
    bool removeSingleLineBreaks = false;
    int leaveFirstNbreaks = 0;
    bool justifyLines = false;
    /// Set for languages written without blanks between words ("ZH", "KO").
    static inline bool dontRemoveLineBreaks = false;

    float lastScale = 1;
    std::unique_ptr<TextSize> ts;
    bool breakLine = true;
    eng::Renderer* r = nullptr;
    std::vector<float> posTagsPositions;

    void Awake() override;
    void Update() override;
    void TextChanged() { BreakNow(); }
    void BreakNow();
    void SetWidth(float w) { wantedWidth = w; }
    /// Keeps the first n lines as they are and breaks the rest at `width`.
    void BreakLinesFromLine(int n, float width);
    float GetPosTagPosition(int tagNumber) const;
    /// Index of the nth occurrence of c at or after start; -1 when there are fewer.
    static int IndexOfNth(const std::string& text, char c, int nth, int start = 0);
};
