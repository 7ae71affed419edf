// The settings window of the menu, the base and flight: the options (bound by the kit's controls,
// saved each time the window hides), the display page (full screen, resolution, monitor, quality,
// applied on demand and kept in the stored screen settings), the frame-rate boxes, the controls set-up,
// the skip-tutorial buttons and the developer rows.
#pragma once
#include <string>
#include <vector>

#include "engine/device/Display.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace eng {
class TextMesh;
}
class CloudSave_Checkbox;
struct ShowWhenScriptConditionResult;

class WindowSettings : public eng::Component {
    ZEL_COMPONENT(WindowSettings, eng::Component)
public:
    std::vector<eng::Handle<eng::GameObject>> buttonSkipTutorial;
    std::vector<eng::Handle<eng::GameObject>> buttonHideIfSkipTutorial;
    eng::Handle<eng::GameObject> missionTestCode;
    std::vector<eng::Handle<eng::GameObject>> testButtons;
    eng::Handle<CloudSave_Checkbox> newsletterCheckbox;
    eng::Handle<eng::GameObject> newsletterInfo;
    eng::Handle<eng::GameObject> newsletterDisabled;
    eng::Handle<eng::TextMesh> textVersion;
    eng::Handle<CloudSave_Checkbox> checkboxFullScreen;
    eng::Handle<eng::GameObject> resolutionLabel, resolutionPrev, resolutionNext, resolutionPrev_off, resolutionNext_off;
    eng::Handle<eng::TextMesh> resolutionValue;
    eng::Handle<eng::GameObject> monitorLabel, monitorPrev, monitorNext, monitorPrev_off, monitorNext_off;
    eng::Handle<eng::TextMesh> monitorValue;
    eng::Handle<eng::GameObject> qualityLabel, qualityPrev, qualityNext, qualityPrev_off, qualityNext_off;
    eng::Handle<eng::TextMesh> qualityValue;
    eng::Handle<eng::GameObject> buttonApplyResolution;
    eng::Handle<eng::GameObject> buttonApplyResolution_disabled;

    bool showMissionCode = false;
    float prevClickCodeTime = 0;
    int clickCodeCnt = 0;
    std::vector<eng::DisplayMode> currentResolutions;
    int currentFullScreen = -1;
    int currentResolutionIndex = -1;
    int currentResolutionWidth = -1;
    int currentResolutionHeight = -1;
    int currentMonitorIndex = -1;
    int currentQualityIndex = -1;
    /// A display choice waits to be applied.
    bool resolutionChanged = false;
    int restartNewMonitorIndex = -1;

    /// The offered sizes, small to large, each once; in a window only those below the largest.
    static std::vector<eng::DisplayMode> ResolutionList(std::vector<eng::DisplayMode> offered, bool fullScreen);

    void OnSwitchFullscreen(bool);
    void OnPrevResolution();
    void OnNextResolution();
    void OnPrevMonitor();
    void OnNextMonitor();
    void OnPrevQuality();
    void OnNextQuality();
    void OnApplyResolutionChanges();
    eng::Routine ChangeResolution();
    void OnShowControlsSetup();
    void CallbackAfterControlsSetupClosed();
    void OnClickMissionCode();
    void FillResolutions();
    void SaveResolutionToPrefs();
    void SwitchMonitor(int index);
    void MonitorRestartMessageResult(bool yes);

    void Condition_CanShowPCSettings(ShowWhenScriptConditionResult& c);
    void Condition_CanShowMobileSettings(ShowWhenScriptConditionResult& c);
    void Condition_CanShowControllerSetupButton(ShowWhenScriptConditionResult& c);
    void Condition_CanNotShowControllerSetupButton(ShowWhenScriptConditionResult& c);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static bool CanShowControllerSetupButton();
    void ShowArrows(eng::GameObject* prev, eng::GameObject* prevOff, eng::GameObject* next, eng::GameObject* nextOff,
                    int index, int count);
    void ShowRow(bool on, std::initializer_list<eng::GameObject*> row);
};
