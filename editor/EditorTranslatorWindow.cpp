#include "editor/EditorTranslatorWindow.h"

#include <nlohmann/json.hpp>

#include "core/localization/Trl.h"
#include "editor/CustomMissionTranslatedText.h"
#include "editor/EditorUI.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/device/PlatformServices.h"
#include "engine/net/Http.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "ui/combo/MUI_ComboBox.h"
#include "ui/navigation/ControllerSelectionWindow.h"
#include "ui/text/MUI_InputText.h"

using namespace eng;

ZEL_REGISTER(EditorTranslatorLine) {
    r.Field("langName", &EditorTranslatorLine::langName);
    r.Field("inputText", &EditorTranslatorLine::inputText);
}

ZEL_REGISTER(EditorTranslatorWindow) {
    r.Field("windowTitle", &EditorTranslatorWindow::windowTitle);
    r.Field("infoText", &EditorTranslatorWindow::infoText);
    r.Field("comboOrgLanguage", &EditorTranslatorWindow::comboOrgLanguage);
    r.Field("inputOrgText", &EditorTranslatorWindow::inputOrgText);
    r.Field("translateLine", &EditorTranslatorWindow::translateLine);
    r.Field("translateLineNext", &EditorTranslatorWindow::translateLineNext);
    r.Message("OnSelectedOrgLanguage", &EditorTranslatorWindow::OnSelectedOrgLanguage);
    r.Message("OnClickBack", &EditorTranslatorWindow::OnClickBack);
    r.Message("OnGoogleTranslate", &EditorTranslatorWindow::OnGoogleTranslate);
}

namespace {

bool HasConfigKey(const std::string& key) {
    for (const auto& [k, v] : GameConfig::configValues)
        if (k == key) return true;
    return false;
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + to.size())) s.replace(p, from.size(), to);
}

/// At most n code points of a UTF-8 text.
std::string CapCodePoints(const std::string& s, size_t n) {
    size_t count = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
        if (count++ == n) return s.substr(0, i);
    }
    return s;
}

}  // namespace

std::optional<std::string> EditorTranslatorWindow::ReadTranslationReply(const std::string& body) {
    if (body.size() > maxReplyBytes) return std::nullopt;
    const nlohmann::json j = nlohmann::json::parse(body, nullptr, false);
    if (j.is_discarded() || !j.is_array() || j.empty()) return std::nullopt;
    const nlohmann::json& a = j[0];
    if (!a.is_array() || a.empty() || !a[0].is_array() || a[0].empty()) return std::nullopt;
    const nlohmann::json& e = a[0][0];
    if (!e.is_string()) return std::nullopt;
    // The element's JSON text: control characters stay escaped, so none reaches a name.
    std::string s = e.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!s.empty() && s.front() == '"') s.erase(0, 1);
    if (!s.empty() && s.back() == '"') s.pop_back();
    ReplaceAll(s, "\\\"", "\"");
    return CapCodePoints(s, maxTranslationLength);
}

void EditorTranslatorWindow::Init(MissionEditor::Window from, CustomMissionTranslatedText* text) {
    fromWindow = from;
    trlText = text;
}

void EditorTranslatorWindow::Awake() { PrepareLines(); }

void EditorTranslatorWindow::PrepareLines() {
    if (linesPrepared || !translateLine) return;
    linesPrepared = true;
    translationsLines.lineTemplate = translateLine;
    translationsLines.lineNext = translateLineNext;
    translationsLines.sendParam = false;
    translationsLines.Init();
}

void EditorTranslatorWindow::OnEnable() {
    PrepareLines();
    if (!trlText) return;
    EditorUI::SetText(windowTitle, Trl::Get(fromWindow != MissionEditor::Window::Campaigns ? "tEditorLabelEditMissionNameTitle"
                                                                                          : "tEditorLabelEditCampaignNameTitle"));
    ShowInfo("tEditorTranslateInfo");
    lastChangingText.clear();
    lastChangingTime.clear();
    FillOrgLanguage();
    FillLanguages(true);
}

void EditorTranslatorWindow::OnDisable() {
    // A run under way ends with the window.
    StopAllRoutines();
    translating = false;
}

void EditorTranslatorWindow::ShowInfo(const std::string& key) { EditorUI::SetText(infoText, Trl::Get(key)); }

void EditorTranslatorWindow::FillOrgLanguage() {
    MUI_ComboBox* combo = comboOrgLanguage.get();
    if (!localizationsRead) {
        localizationsRead = true;
        localizations = GameConfig::GetLocalizationsInfo();
        if (combo) {
            combo->ClearItems();
            for (const LocalizationInfo& l : localizations) combo->AddItem(Trl::Get("tEditorLanguageName_" + l.languageCode));
        }
    }
    if (!combo || !trlText) return;
    for (size_t i = 0; i < localizations.size(); ++i)
        if (localizations[i].languageCode == trlText->editorLang) {
            combo->SetSelected(static_cast<int>(i));
            return;
        }
    combo->SetNotSelectedText(trlText->editorLang);
}

void EditorTranslatorWindow::FillLanguages(bool resetScroll) {
    lang2Input.clear();
    if (!trlText) return;
    lang2Input.emplace_back(trlText->editorLang, inputOrgText);
    if (MUI_InputText* f = inputOrgText.get()) f->SetText(trlText->GetText(trlText->editorLang, false));
    std::vector<const LocalizationInfo*> others;
    for (const LocalizationInfo& l : localizations)
        if (l.languageCode != trlText->editorLang) others.push_back(&l);
    translationsLines.Fill(
        static_cast<int>(others.size()),
        [&](GameObject* line, int i) {
            auto* l = line->GetComponent<EditorTranslatorLine>();
            if (!l) return;
            const std::string& code = others[static_cast<size_t>(i)]->languageCode;
            EditorUI::SetText(l->langName, Trl::Get("tEditorLanguageName_" + code));
            if (MUI_InputText* f = l->inputText.get()) f->SetText(trlText->GetText(code, false));
            lang2Input.emplace_back(code, l->inputText);
        },
        resetScroll);
}

bool EditorTranslatorWindow::StepReadChangedText(const std::string& lang, MUI_InputText* field, bool force) {
    if (!field || !trlText) return true;
    const std::string& current = field->GetText();
    const std::string* storedText = trlText->FindText(lang);
    // The usual frame: nothing typed, nothing copied.
    if (current == (storedText ? *storedText : std::string_view())) {
        if (!lastChangingText.empty()) {
            lastChangingText.erase(lang);
            lastChangingTime.erase(lang);
        }
        return true;
    }
    const std::string stored = storedText ? *storedText : std::string();
    const float now = Time::time();
    if (!lastChangingText.count(lang)) {
        lastChangingText[lang] = current;
        lastChangingTime[lang] = now;
    }
    if ((lastChangingText[lang] == current || force) && (now - lastChangingTime[lang] > 2 || force)) {
        lastChangingText.erase(lang);
        lastChangingTime.erase(lang);
        const BadWordFilter& filter = PlatformServices::BadWords();
        if (filter.HasBadWord(current) || filter.HasPunctuation(current)) {
            field->SetText(stored);
            if (MissionEditor* ed = MissionEditor::instance.get())
                ed->MessageBox(Trl::Get("tCommunityInappropriateNameMessage"), MissionEditor::MessageBoxButtons::Close);
            return false;
        }
        const std::string clean = CustomMissionTranslatedText::CleanText(std::string(current));
        field->SetText(clean);
        if (clean != stored) MissionEditor::SetCurrentCampaignChanged();
        trlText->SetText(lang, clean);
        return true;
    }
    if (current != lastChangingText[lang]) {
        lastChangingText[lang] = current;
        lastChangingTime[lang] = now;
    }
    return true;
}

void EditorTranslatorWindow::Update() {
    for (const auto& [lang, field] : lang2Input)
        if (!StepReadChangedText(lang, field.get(), false)) break;
}

void EditorTranslatorWindow::OnSelectedOrgLanguage(int index) {
    if (index < 0 || index >= static_cast<int>(localizations.size())) {
        Log::Error("EditorTranslatorWindow: index out of range");
        return;
    }
    if (!trlText || localizations[static_cast<size_t>(index)].languageCode == trlText->editorLang) return;
    trlText->editorLang = localizations[static_cast<size_t>(index)].languageCode;
    MissionEditor::SetCurrentCampaignChanged();
    FillLanguages(false);
}

void EditorTranslatorWindow::OnClickBack() {
    const auto fields = lang2Input;
    for (const auto& [lang, field] : fields)
        if (!StepReadChangedText(lang, field.get(), true)) return;
    gameObject()->SetActive(false);
    MissionEditor* ed = MissionEditor::instance.get();
    const size_t i = static_cast<size_t>(fromWindow);
    if (!ed || i >= ed->menuButtons.size()) return;
    GameObject* b = ed->menuButtons[i].get();
    if (!b) return;
    b->SendMessage("Click");
    if (GameObject* w = ed->controllerWindowMenuButtons.get())
        if (auto* sel = w->GetComponent<ControllerSelectionWindow>()) sel->SelectObject(b);
}

void EditorTranslatorWindow::OnGoogleTranslate() {
    if (translating) return;
    StartRoutine(TranslateTextToAll());
}

Routine EditorTranslatorWindow::TranslateTextToAll() {
    if (!trlText) co_return;
    translating = true;
    const std::string from = trlText->editorLang;
    Handle<MUI_InputText> source;
    for (const auto& [lang, field] : lang2Input)
        if (lang == from) source = field;
    if (!source || !StepReadChangedText(from, source.get(), true)) {
        translating = false;
        co_return;
    }
    ShowInfo("tEditorTranslatingMessage");
    const std::string text = source ? source->GetText() : std::string();
    errorTranslate.clear();
    const auto targets = lang2Input;
    bool first = true;
    for (const auto& [lang, field] : targets) {
        if (lang == from) continue;
        if (!first) co_await WaitForSeconds(2);
        first = false;
        co_await StartRoutine(TranslateText(from, lang, text, field));
        if (errorTranslate.empty()) continue;
        if (MissionEditor* ed = MissionEditor::instance.get())
            ed->MessageBox(Trl::Get("tEditorGoogleTranslateError") + "\n" + errorTranslate, MissionEditor::MessageBoxButtons::Close);
        break;
    }
    ShowInfo("tEditorTranslateInfo");
    translating = false;
}

Routine EditorTranslatorWindow::TranslateText(std::string from, std::string to, std::string text, Handle<MUI_InputText> field) {
    // No translation host is built in: without a configured one the run ends with a message.
    const std::string address = GameConfig::GetConfigValue("CustomEditorTranslateAddress");
    if (address.empty()) {
        Log::Error("EditorTranslatorWindow: no translation service is configured");
        errorTranslate = Trl::Get("tEditorTranslateNoService");
        co_return;
    }
    std::string agent = GameConfig::GetConfigValue("CustomEditorTranslateUseragent");
    ReplaceAll(agent, "null", "");
    HttpFields headers;
    if (!agent.empty()) headers.emplace_back("user-agent", agent);
    std::shared_ptr<HttpRequest> req;
    if (HasConfigKey("CustomEditorTranslatePOST")) {
        req = Http::PostForm(address,
                             {{"client", "gtx"}, {"sl", Lower(from)}, {"tl", Lower(to)}, {"ie", "UTF-8"}, {"oe", "UTF-8"}, {"dt", "t"},
                              {"q", text}},
                             headers);
    } else {
        // The codes may come from a shared text: escaped like the text.
        req = Http::Get(address + "?client=gtx&sl=" + Http::EscapeUrl(from) + "&tl=" + Http::EscapeUrl(to) +
                            "&ie=UTF-8&oe=UTF-8&dt=t&q=" + Http::EscapeUrl(text),
                        headers);
    }
    co_await req;
    if (!req->error().empty()) {
        Log::Info("EditorTranslatorWindow: " + req->error() + " " + CapCodePoints(req->text(), 300));
        errorTranslate = req->error();
        co_return;
    }
    const auto translated = ReadTranslationReply(req->text());
    MUI_InputText* f = field.get();
    if (!translated || !f) co_return;
    f->SetText(*translated);
    // A translation is taken over like typed text: the same check and the same separators rule.
    StepReadChangedText(to, f, true);
}
