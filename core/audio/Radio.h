// Radio voice messages, one at a time, with a subtitle. Senders queue a message by kind or clip name;
// the scene's radio loads a random recorded version of it and shows its translated subtitle while it
// plays. A repeat delay per kind keeps frequent events from flooding the radio.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/audio/RadioList.h"
#include "core/audio/eRadio.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Component.h"

class Radio : public eng::Component {
    ZEL_COMPONENT(Radio, eng::Component)
public:
    // Shared by every radio component and kept for the whole process.
    static inline std::string defaultVO = "EN";
    static inline std::vector<std::string> localizedVO = {"EN"};
    static inline std::map<eRadio, float> playDelays = {{eRadio::none, 3.0f}};
    static inline eng::Handle<eng::AudioSource> audios;
    static inline eng::Handle<Radio> instance;
    static inline std::unique_ptr<RadioList> radioList;
    static inline std::string dir;
    static inline std::map<eRadio, float> lastPlayTimes;
    /// Recorded versions per clip path: -1 for an unnumbered clip, 0 for none found.
    static inline std::unordered_map<std::string, int> data;

    bool showSubtitles = true;
    /// The subtitle and a second text that copies it.
    std::vector<eng::Handle<eng::TextMesh>> subtitles;
    bool loadingClip = false;

    /// "Misc/" + the kind's name, under the kind's repeat delay.
    static void Message(eRadio t);
    /// Message, only when nothing is queued.
    static void MessageIfFree(eRadio t);
    /// "OrdersIntro/" + the kind's name, no repeat delay.
    static void MessageO(eRadio t);
    /// "Destroyed/" + the kind's name; all destruction reports share the delay of targetDestroyed.
    static void MessageD(eRadio t);
    static void MessageT(const std::string& name);
    static void MessageI(const std::string& name);
    static void MessageBase(const std::string& name);
    /// Spoken briefings are not recorded: nothing.
    static void MessageB(const std::string& name) {}
    /// The name under the sub-folder of the latest folder-setting call, no repeat delay.
    static void PlayFile(const std::string& name);
    static void PlayFile(const std::string& name, eRadio delayKind);

    static void Stop();
    static bool IsPlaying();
    static void ResetDelay(eRadio t);
    /// Creates the scene's radio from "_PARAMETERS/RadioMission" in a mission, else "_PARAMETERS/RadioBase".
    static void Init();
    /// The voice folder of the current language, else defaultVO.
    static std::string GetRadioDir();
    /// "01".."09", then "10", "11"...
    static std::string VersionText(int v);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static void CountVersions(const std::string& r);
    eng::Routine LoadClipRoutine(std::string r);
};
