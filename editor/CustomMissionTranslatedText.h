// A name of a player-made campaign or mission with a text per language, and its "#" text form
// ("EN#EN#Night raid#DE#Nachtangriff") that every device reads alike.
#pragma once
#include <string>
#include <utility>
#include <vector>

class CustomMissionTranslatedText {
public:
    /// The language the author edits the name in ("EN", "DE").
    std::string editorLang;
    /// Language code to text, in insertion order.
    std::vector<std::pair<std::string, std::string>> lang2text;
    static inline const std::string defLang = "EN";

    CustomMissionTranslatedText() = default;
    /// An English name edited in English.
    explicit CustomMissionTranslatedText(const std::string& text);

    /// The language's text; with retDefault a missing or empty one falls back to "EN", then the first
    /// non-empty text, then "???".
    std::string GetText(const std::string& lang, bool retDefault) const;
    /// The language's own text, none without one; copies nothing (read each frame).
    const std::string* FindText(const std::string& lang) const;
    std::string GetEditorText() const { return GetText(editorLang, true); }
    /// The player's language when community texts are translated, else English.
    std::string GetLocalizedText() const;
    /// A new language marks the editor's current campaign changed; a replaced text marks nothing.
    void SetText(const std::string& lang, const std::string& text);
    bool HasLang(const std::string& lang) const;

    std::string StoreToString() const;
    void LoadFromString(const std::string& text);

    /// A text as it may stand in a stored name: the format's separators and the angle brackets of
    /// protocol tags become blanks.
    static std::string CleanText(const std::string& text);
};
