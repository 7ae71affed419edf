// Edits one name of a campaign or mission in every offered language: typed text is taken over 2 s after
// the last keystroke, checked and cleaned; a button fills the other languages by machine translation
// through the configured service.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/config/GameConfig.h"
#include "editor/EditorList.h"
#include "editor/MissionEditor.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace eng {
class TextMesh;
}
class MUI_ComboBox;
class MUI_InputText;
class CustomMissionTranslatedText;

/// One language line: its name and its text field.
class EditorTranslatorLine : public eng::Component {
    ZEL_COMPONENT(EditorTranslatorLine, eng::Component)
public:
    eng::Handle<eng::TextMesh> langName;
    eng::Handle<MUI_InputText> inputText;
};

class EditorTranslatorWindow : public eng::Component {
    ZEL_COMPONENT(EditorTranslatorWindow, eng::Component)
public:
    /// Longest translation taken from a reply, in code points.
    static constexpr size_t maxTranslationLength = 200;
    /// Largest reply read.
    static constexpr size_t maxReplyBytes = 64 * 1024;

    eng::Handle<eng::TextMesh> windowTitle;
    eng::Handle<eng::TextMesh> infoText;
    eng::Handle<MUI_ComboBox> comboOrgLanguage;
    eng::Handle<MUI_InputText> inputOrgText;
    eng::Handle<eng::GameObject> translateLine;
    eng::Handle<eng::GameObject> translateLineNext;

    std::vector<LocalizationInfo> localizations;
    bool localizationsRead = false;
    MissionEditor::Window fromWindow = MissionEditor::Window::Campaigns;
    CustomMissionTranslatedText* trlText = nullptr;
    EditorList translationsLines;
    /// Language code to its field, the editor language's first.
    std::vector<std::pair<std::string, eng::Handle<MUI_InputText>>> lang2Input;
    std::map<std::string, std::string> lastChangingText;
    std::map<std::string, float> lastChangingTime;
    std::string errorTranslate;
    bool translating = false;
    bool linesPrepared = false;

    void Init(MissionEditor::Window from, CustomMissionTranslatedText* text);
    void OnSelectedOrgLanguage(int index);
    void OnClickBack();
    void OnGoogleTranslate();
    /// Takes over the field's text once it has rested 2 s (or at once when forced). False: the text
    /// was refused, and the caller stops.
    bool StepReadChangedText(const std::string& lang, MUI_InputText* field, bool force);

    /// The translation in a reply: element [0][0][0] when it is a string, its outer quotes dropped and
    /// \" made a plain quote mark, at most maxTranslationLength code points; none for any other reply.
    static std::optional<std::string> ReadTranslationReply(const std::string& body);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    /// Takes the line template once it is known.
    void PrepareLines();
    void FillOrgLanguage();
    void FillLanguages(bool resetScroll);
    eng::Routine TranslateTextToAll();
    eng::Routine TranslateText(std::string from, std::string to, std::string text, eng::Handle<MUI_InputText> field);
    void ShowInfo(const std::string& key);
};
