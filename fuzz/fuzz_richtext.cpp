// Language texts laid out on screen as the interface shows them: rich text with colours and bold,
// measured, broken into lines, cut to an area, split into pages, typed letter by letter and upper-cased
// under a culture, over a few frames. The first four bytes: the line width, components left out (bit 0
// line breaking, 1 typing, 2 upper case, 3 pages, 4 the cut, 5 the area, 6 rich text), the lines of a
// page, the culture; then the language file.
#include <algorithm>
#include <cmath>

#include "FuzzSupport.h"
#include "core/localization/Trl.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Culture.h"
#include "ui/text/TextSize.h"
#include "ui/text/UppercaseText.h"

namespace {

const char* const kCultures[] = {"en-US", "ar-SA", "de-DE", "tr-TR", "ja-JP", "zh-CN", "ru-RU", "he-IL"};
constexpr size_t kMaxTexts = 12;

nlohmann::json TextNode(const std::string& text, uint8_t width, uint8_t leftOut, uint8_t lines) {
    const float w = 0.2f + width / 16.0f;
    nlohmann::json comps = nlohmann::json::array();
    comps.push_back({{"type", "TextMesh"}, {"text", text}, {"characterSize", 0.05}, {"fontSize", 48},
                     {"richText", !(leftOut & 64)}});
    if (!(leftOut & 1)) comps.push_back({{"type", "MUI_setup_LineBreak"}, {"wantedWidth", w}, {"justifyLines", (lines & 1) != 0}});
    if (!(leftOut & 2))
        comps.push_back({{"type", "MUI_TypewriterEffect"}, {"launchOnEnable", true}, {"startDelay", 0}, {"oneLetterTime", 0},
                         {"nextWorldTime", 0}, {"playSnd", false}});
    if (!(leftOut & 4)) comps.push_back({{"type", "UppercaseText"}});
    if (!(leftOut & 8)) comps.push_back({{"type", "MUI_multipage_text"}, {"maxLines", lines % 24}, {"activateOnStart", true}});
    if (!(leftOut & 16)) comps.push_back({{"type", "MUI_cut_TextArea"}, {"W", w}});
    if (!(leftOut & 32)) comps.push_back({{"type", "MUI_setup_TextArea"}, {"W", w}, {"H", 0.1f + lines / 32.0f}});
    return {{"name", "text"}, {"components", comps}};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zelfuzz::Init();
    if (size < 4 || size > 8192) return 0;
    zelfuzz::Frames frames;
    const auto culture = eng::Culture::FromName(kCultures[data[3] % (sizeof(kCultures) / sizeof(kCultures[0]))]);
    if (culture) {
        eng::Culture::SetCurrent(*culture);
        UppercaseText::currentCultureInfo = *culture;
    }
    Trl::data.reset();
    Trl::SetLanguageFromText("EN", zelfuzz::Text(data + 4, size - 4), false);
    size_t n = 0;
    for (const auto& [key, text] : *Trl::data) {
        if (n++ >= kMaxTexts) break;
        eng::GameObject* go = eng::TemplateLoader::Build(TextNode(text, data[0], data[1], data[2]), nullptr, "fuzz");
        if (auto* tm = go ? go->GetComponent<eng::TextMesh>() : nullptr) {
            TextSize measure(tm, nullptr);
            const float width = measure.width();
            if (std::isnan(width)) __builtin_trap();
            (void)measure.height();
        }
    }
    // Typing takes a frame a letter: long enough for short texts to be typed out.
    zelfuzz::Frames::Run(40);
    eng::Culture::SetCurrent(eng::Culture::Invariant());
    UppercaseText::currentCultureInfo = eng::Culture::Invariant();
    Trl::data.reset();
    return 0;
}
