// Background music. The first music component of the process becomes the manager and is kept across
// scene loads; each later scene's component hands its type (and, once, a fuller list) to it and
// removes itself. The manager switches types at a musical break or by fading, plays an opening cue and
// then random cues with repeats, pre-loads the next clip and unloads clips it leaves.
#pragma once
#include <memory>
#include <vector>

#include "core/audio/eMusic.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"

class MusicManager2 : public eng::Component {
    ZEL_COMPONENT(MusicManager2, eng::Component)
public:
    struct MusicCue {
        std::shared_ptr<eng::AudioClip> cue;
        float volume = 1;
        /// May open the type's music.
        bool first = false;
        /// Range of extra repetitions.
        int loopsMin = 1;
        int loopsMax = 1;
    };
    struct MusicTypeCues {
        eMusic type = eMusic::menu;
        std::vector<MusicCue> cues;
        /// How long before the end of a sequence's last cue the fade-out starts.
        float finishFadeOutTime = 2;
        /// Silence after a sequence.
        float finishSilenceTime = 3;
    };
    using CuePtr = std::shared_ptr<const MusicCue>;

    /// The scene's type in scene data (key "musicType"); on the manager, the current type.
    eMusic type = eMusic::menu;
    std::vector<MusicTypeCues> cues;
    float fadeInTime = 2;
    float fadeOutTime = 2;

    static inline eng::Handle<MusicManager2> instance;

    eng::AudioSource* audios = nullptr;
    int nextTypeAfterLoad = -1;
    int nextTypeAfterLoad2 = -1;
    /// The chosen entry of the current type (a copy, so a replaced list cannot pull it away).
    std::shared_ptr<const MusicTypeCues> currentCues;
    int currentTypeCnt = 0;
    CuePtr firstCue;
    std::vector<CuePtr> loopedCues;
    float currentFadeVal = 0;
    CuePtr currentCue;
    float volumeFromPrevCue = 0;
    bool currentPlayLoop = false;
    int currentLoopsCnt = 0;
    float currentPlayTime = 0;
    int cachedNextCueIdx = -1;
    bool playRequested = false;
    int playCnt = 0;
    bool isLastCue = false;
    float silenceBeforeNextFill = 0;
    float forceFadeOutTime = 0;

    static void PlayMissionEndingMusic(bool victory);
    static void FadeOut(float time);
    /// 0 while a full-screen ad or the promotion video shows, else the music slider.
    static float GetVolume();

    /// One entry of type t at random, or none.
    std::shared_ptr<const MusicTypeCues> FindType(eMusic t) const;
    int CountType(eMusic t) const;
    void FillIndexes(std::shared_ptr<const MusicTypeCues> entry);
    void StopCurrentCue();
    void Log(const std::string& text) {}
    void LogE(const std::string& text);

    /// Whether this component is the kept manager.
    bool isManager() const { return isManager_; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static std::shared_ptr<const MusicTypeCues> FindTypeIn(const std::vector<MusicTypeCues>& list, eMusic t);
    void BecomeManager();
    void HandOverTo(MusicManager2& mgr);
    void SwitchToPending();
    void ResetCueState();
    CuePtr ChooseLooped(int* indexOut);
    eng::Routine PlayRoutine();
    bool isManager_ = false;
    float writtenVolume_ = -1;
    eng::RoutineHandle playRoutine_;
};
