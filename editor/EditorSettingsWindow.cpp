/*
 * Leads the player out of the editor: OnExit settles whether to save, StartExit makes sure the way
 * out starts once, and the Exit routine sends the save, fades and loads the menu scene. Saving
 * comes before StartExit, so the send works on the saved campaign.
 */
#include "editor/EditorSettingsWindow.h"

#include "core/config/MUI_data.h"
#include "core/localization/Trl.h"
#include "editor/MissionEditor.h"
#include "engine/base/Log.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/SceneManager.h"
#include "online/CloudSave_Controller.h"
#include "ui/Fade.h"

ZEL_REGISTER(EditorSettingsWindow) {
    r.Field("loading", &EditorSettingsWindow::loading);
    r.Message("OnExit", &EditorSettingsWindow::OnExit);
}

void EditorSettingsWindow::OnExit() {
    MissionEditor* ed = MissionEditor::instance.get();
    if (!ed || !ed->IsCampaignChanged()) {
        StartExit();
        return;
    }
    eng::Handle<EditorSettingsWindow> self(this);
    ed->MessageBox(Trl::Get("tEditorSaveCampaignQuestion"), MissionEditor::MessageBoxButtons::YesNoCancel,
                   [self](MissionEditor::MessageBoxResult r) {
                       EditorSettingsWindow* w = self.get();
                       // Cancel and Close stay in the editor. Yes saves and then leaves, while No
                       // falls through and leaves without saving.
                       if (!w || r == MissionEditor::MessageBoxResult::Cancel || r == MissionEditor::MessageBoxResult::Close) return;
                       if (r == MissionEditor::MessageBoxResult::Yes)
                           if (MissionEditor* e = MissionEditor::instance.get()) e->SaveCampaign();
                       w->StartExit();
                   });
}

void EditorSettingsWindow::StartExit() {
    // A second press during the fade would otherwise start a second Exit routine.
    if (loading) return;
    loading = true;
    StartRoutine(Exit());
}

eng::Routine EditorSettingsWindow::Exit() {
    CloudSave_Controller::ResetLastSendTime();
    if (CloudSave_Controller* c = CloudSave_Controller::Instance()) c->TrySendChangedLocalSave();
    Fade::Out(1);
    // Keep the wait equal to the fade's argument, so the scene does not change before the fade has
    // had its time.
    co_await eng::WaitForSeconds(1);
    eng::Log::Info("EditorSettingsWindow: leaving the editor");
    eng::SceneManager::LoadScene("communityMenu");
}

void EditorSettingsWindow::OnDisable() { MUI_data::Save(); }
