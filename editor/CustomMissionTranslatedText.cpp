/*
 * Keeps a list of language code and text pairs and converts it to and from one '#'-separated
 * string. Lookups scan the list in order and take the first match, while SetText and
 * LoadFromString overwrite the text of a code that is already there, so neither adds a second
 * entry for it. Texts are cleaned when stored and when loaded, not when set.
 */
#include "editor/CustomMissionTranslatedText.h"

#include "core/config/MUI_data.h"
#include "core/localization/Trl.h"
#include "editor/MissionEditor.h"

CustomMissionTranslatedText::CustomMissionTranslatedText(const std::string& text) : editorLang(defLang) {
    lang2text.emplace_back(defLang, text);
}

std::string CustomMissionTranslatedText::GetText(const std::string& lang, bool retDefault) const {
    for (const auto& [code, text] : lang2text)
        if (code == lang) {
            // An empty match is returned as it is when retDefault is false; otherwise it leaves
            // the loop and goes on to the fallbacks.
            if (!retDefault || !text.empty()) return text;
            break;
        }
    if (!retDefault) return "";
    for (const auto& [code, text] : lang2text)
        if (code == defLang) return text;
    for (const auto& entry : lang2text)
        if (!entry.second.empty()) return entry.second;
    return "???";
}

// The pointer refers into lang2text, so adding a language or loading a string can leave it
// dangling; use it at once and don't keep it.
const std::string* CustomMissionTranslatedText::FindText(const std::string& lang) const {
    for (const auto& [code, text] : lang2text)
        if (code == lang) return &text;
    return nullptr;
}

std::string CustomMissionTranslatedText::GetLocalizedText() const {
    const std::string lang = MUI_data::Get(eCheck::translateCommunityTexts) ? Trl::GetCurrentLanguageCode() : defLang;
    return GetText(lang, true);
}

bool CustomMissionTranslatedText::HasLang(const std::string& lang) const {
    for (const auto& entry : lang2text)
        if (entry.first == lang) return true;
    return false;
}

void CustomMissionTranslatedText::SetText(const std::string& lang, const std::string& text) {
    for (auto& entry : lang2text)
        if (entry.first == lang) {
            entry.second = text;
            return;
        }
    lang2text.emplace_back(lang, text);
    MissionEditor::SetCurrentCampaignChanged();
}

std::string CustomMissionTranslatedText::CleanText(const std::string& text) {
    std::string s = text;
    // Characters are swapped one for one, so the length stays the same, and since the five are
    // ASCII, multi-byte UTF-8 letters are untouched.
    for (char& c : s)
        if (c == ';' || c == '|' || c == '#' || c == '<' || c == '>') c = ' ';
    return s;
}

std::string CustomMissionTranslatedText::StoreToString() const {
    std::string s = editorLang + "#";
    for (const auto& [code, text] : lang2text) s += code + "#" + CleanText(text) + "#";
    // Drops the '#' left after the last text, which would otherwise load as one more empty part.
    s.pop_back();
    return s;
}

void CustomMissionTranslatedText::LoadFromString(const std::string& text) {
    lang2text.clear();
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t p = text.find('#', start);
        // Empty parts are kept, so an empty text still holds its place and the codes and texts
        // after it stay paired.
        parts.push_back(text.substr(start, p == std::string::npos ? std::string::npos : p - start));
        if (p == std::string::npos) break;
        start = p + 1;
    }
    // A string without '#' is a plain name and becomes the English text.
    if (parts.size() == 1) {
        editorLang = defLang;
        lang2text.emplace_back(defLang, CleanText(parts[0]));
        return;
    }
    editorLang = CleanText(parts[0]);
    // Pairs start after the editor language. A last code without a text is dropped, and for a
    // repeated code the later text wins in the earlier position: "EN#EN#A#EN#B" gives one entry
    // with "B".
    for (size_t i = 1; i + 1 < parts.size(); i += 2) {
        const std::string code = CleanText(parts[i]);
        bool replaced = false;
        for (auto& entry : lang2text)
            if (entry.first == code) {
                entry.second = CleanText(parts[i + 1]);
                replaced = true;
            }
        if (!replaced) lang2text.emplace_back(code, CleanText(parts[i + 1]));
    }
}
