/*
 * The static Show functions all pass through ShowOn to the scene's one box, where ShowP sets
 * buttons, portrait, text, colours and voice-over. The answer is left in the static yes, cleared
 * at each show. Hiding the box runs OnDisable, which restores the colour style and stops the
 * radio. The box hides itself in Awake after registering, so it can be found while inactive.
 */
#include "ui/dialogs/MessageBox.h"

#include <algorithm>
#include <cctype>

#include "career/PlayerPlanes.h"
#include "core/audio/Radio.h"
#include "core/config/MUI_data.h"
#include "core/localization/Trl.h"
#include "engine/base/Log.h"
#include "engine/base/TestReset.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Reflect.h"
#include "flight/aircraft/PlaneBody.h"
#include "menus/BaseMenu.h"
#include "ui/navigation/ControllerSelectionWindow.h"
#include "world/render/ColorSetup.h"

ZEL_REGISTER(MessageBox) {
    r.Field("tm", &MessageBox::tm);
    r.Field("bkg", &MessageBox::bkg);
    r.Field("anchorL", &MessageBox::anchorL);
    r.Field("portraits", &MessageBox::portraits);
    r.Field("buttons", &MessageBox::buttons);
    r.Message("Yes", &MessageBox::Yes);
}
ZEL_REGISTER(ShowMessageBox) {
    r.Field("text", &ShowMessageBox::text);
    r.Field("mechanic", &ShowMessageBox::mechanic);
    r.Field("plane", &ShowMessageBox::plane);
    r.Message("Click", &ShowMessageBox::Click);
}

namespace {

// The constant exists for its initialiser, which registers a reset of the static answer so that it
// does not carry over between tests.
[[maybe_unused]] const bool kMessageBoxTestReset = eng::TestReset::Register(60, [] { MessageBox::yes = false; });

// Takes a copy because it lowercases in place; "Tutorial_1" matches. The unsigned char parameter
// matters, as tolower is undefined for negative char values.
bool ContainsTutorial(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s.find("tutorial") != std::string::npos;
}

}  // namespace

void MessageBox::ShowOn(const std::string& text, const std::string& voiceOver, int portrait, bool question, bool gold) {
    MessageBox* box = instance.get();
    if (!box) {
        yes = false;  // a question nobody could answer reads as no
        eng::Log::Error("MessageBox: no message box in this scene");
        return;
    }
    box->ShowP(text, voiceOver, portrait, question, gold);
}

// The key serves twice: translated for the text, and untranslated as the voice-over name.
void MessageBox::Show(const std::string& key) { ShowOn(Trl::Get(key), key, defaultPortrait, false, false); }
void MessageBox::ShowTranslated(const std::string& text, const std::string& voiceOver) {
    ShowOn(text, voiceOver, defaultPortrait, false, false);
}
void MessageBox::ShowYesNo(const std::string& key) { ShowOn(Trl::Get(key), key, defaultPortrait, true, false); }
void MessageBox::ShowNurse(const std::string& key) { ShowOn(Trl::Get(key), key, nurse, false, false); }
void MessageBox::ShowMechanic(const std::string& key) { ShowOn(Trl::Get(key), key, mechanic, false, false); }
void MessageBox::ShowMechanicTranslated(const std::string& text, const std::string& voiceOver) {
    ShowOn(text, voiceOver, mechanic, false, false);
}
void MessageBox::ShowMechanicYesNo(const std::string& key) { ShowOn(Trl::Get(key), key, mechanic, true, false); }
void MessageBox::ShowMechanicYesNoTranslated(const std::string& text, const std::string& voiceOver) {
    ShowOn(text, voiceOver, mechanic, true, false);
}
void MessageBox::ShowGoldInApp(const std::string& key) { ShowOn(Trl::Get(key), key, defaultPortrait, false, true); }

// The instance stays set while the box is hidden, so its presence alone does not mean open.
bool MessageBox::IsOpen() {
    const MessageBox* box = instance.get();
    return box && box->gameObject()->activeInHierarchy();
}

void MessageBox::ShowP(const std::string& text, const std::string& voiceOver, int portrait, bool question, bool gold) {
    // In button order, a plain message shows only the first, a gold one only the second, a
    // question the last two. A question wins if both flags are set, and buttons past the fourth
    // stay hidden.
    const bool visible[4] = {!question && !gold, gold && !question, question, question};
    for (size_t i = 0; i < buttons.size(); ++i)
        if (eng::GameObject* b = buttons[i].get()) b->SetActive(i < 4 && visible[i]);
    // Clears the previous answer, so closing the box without Yes reads as no.
    yes = false;
    // A second show refills the open box: the style to go back to is the one from before the first.
    if (colorStyleBeforeShow < 0) colorStyleBeforeShow = ColorSetup::colorStyle;
    ColorSetup::Set(colorStyleMessageBox);
    for (auto& p : portraits)
        if (eng::GameObject* go = p.get()) go->SetActive(false);
    // An index outside the list shows no portrait, as all were just switched off.
    if (portrait >= 0 && portrait < static_cast<int>(portraits.size()))
        if (eng::GameObject* go = portraits[portrait].get()) go->SetActive(true);
    if (eng::TextMesh* t = tm.get()) t->SetText(text + "\n\n");
    // Must precede LayOut, whose messages go to the text object and need it active.
    gameObject()->SetActive(true);
    LayOut();
    if (!voiceOver.empty()) {
        if (ContainsTutorial(voiceOver)) Radio::MessageT(voiceOver);
        else Radio::MessageBase(voiceOver);
    }
    if (auto* w = GetComponent<ControllerSelectionWindow>()) {
        eng::GameObject* yesButton = buttons.size() > buttonYes ? buttons[buttonYes].get() : nullptr;
        // A question puts the controller selection on the Yes button; other messages pass null.
        w->SelectObject(question ? yesButton : nullptr);
    }
}

// Order matters: the width goes out first, then the text is told to update, and only then is its
// height read to place the background.
void MessageBox::LayOut() {
    eng::TextMesh* t = tm.get();
    if (!t) return;
    const float scale = MUI_data::scale > 0 ? MUI_data::scale : 1;
    if (const eng::Transform* a = anchorL.get()) {
        // World distance divided by the interface scale: anchor at 6, text at -2 and scale 2 give
        // a width of 4.
        const float w = (a->position().x - t->transform()->position().x) / scale;
        t->gameObject()->SendMessage("SetWidth", w);
        t->gameObject()->SendMessage("TextChanged", {}, eng::SendMessageOptions::RequireReceiver);
    }
    // The background's lower part follows the text's lower edge down as the text grows; a short text
    // leaves it where the scene placed it.
    if (eng::Transform* b = bkg.get()) {
        const float h = t->bounds().size().y;
        eng::Vector3 p = b->localPosition();
        // With minBkgY -1 and scale 1, a text 8 high gives 4.9 - 8 = -3.1, so the part moves down;
        // one 4 high gives 0.9 and it stays at -1.
        p.y = std::min(4.9f - h / scale, minBkgY);
        b->SetLocalPosition(p);
    }
}

void MessageBox::Awake() {
    instance = eng::Handle<MessageBox>(this);
    // Recorded before any LayOut moves the background, otherwise the resting place would be lost.
    if (const eng::Transform* b = bkg.get()) minBkgY = b->localPosition().y;
    gameObject()->SetActive(false);
}

void MessageBox::OnDisable() {
    // Only a box that was shown gives its style back: the hide at creation must not overwrite the
    // scene's own style (a night mission's, say).
    if (colorStyleBeforeShow < 0) return;
    const int before = colorStyleBeforeShow;
    // Back to -1 so that the next show captures the style afresh.
    colorStyleBeforeShow = -1;
    // In a menu the menu chooses its own colours; elsewhere the saved style returns.
    if (BaseMenu::instance) BaseMenu::RestoreColorSet();
    else ColorSetup::Set(before);
    Radio::Stop();
}

void MessageBox::OnDestroy() {
    // A newer box may have taken the slot in its Awake; it must keep it when the older one goes.
    if (instance.get() == this) instance = {};
}

void ShowMessageBox::Click() {
    if (plane) {
        const PlaneBody* p = PlayerPlanes::planeBody.get();
        if (!p) return;
        // In plane mode the text field is ignored and the key is built from the aircraft's name:
        // "abc" looks up "abc_D". Without a current aircraft the click does nothing.
        const std::string t = Trl::Get(p->myName + "_D");
        if (mechanic) MessageBox::ShowMechanicTranslated(t);
        else MessageBox::ShowTranslated(t);
        return;
    }
    if (mechanic) MessageBox::ShowMechanic(text);
    else MessageBox::Show(text);
}
