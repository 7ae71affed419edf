/*
 * Keeps one music voice alive across scenes and plays a shuffled sequence of cues for the current
 * music type on it. The first instance to awake becomes the manager; a later one hands over its
 * type and destroys itself. A requested type waits in nextTypeAfterLoad, with a second slot behind
 * a pending ending, until the fade level is zero. Then FillIndexes draws an entry, Update picks a
 * cue and PlayRoutine loads and starts it. Fades and silences use unscaled time, so a zero time
 * scale does not hold them up.
 */
#include "core/audio/MusicManager2.h"

#include <algorithm>

#include "ads/AdsManager.h"
#include "core/config/MUI_data.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"

// The screen fade and the promotion video belong to the UI kit and the ads service; until those
// exist in this build, there is no fade and no video, which is what their queries answer then.
#if __has_include("ui/Fade.h")
#include "ui/Fade.h"
#define ZEL_HAVE_FADE 1
#endif
#if __has_include("ads/GamePromoVideoPlayer.h")
#include "ads/GamePromoVideoPlayer.h"
#define ZEL_HAVE_PROMO_VIDEO 1
#endif

using eng::AudioDataLoadState;
using MusicCue = MusicManager2::MusicCue;
using MusicTypeCues = MusicManager2::MusicTypeCues;

ZEL_RECORD(MusicCue) {
    r.Field("cue", &MusicCue::cue);
    r.Field("volume", &MusicCue::volume);
    r.Field("first", &MusicCue::first);
    r.Field("loopsMin", &MusicCue::loopsMin);
    r.Field("loopsMax", &MusicCue::loopsMax);
}

ZEL_RECORD(MusicTypeCues) {
    r.Field("type", &MusicTypeCues::type);
    r.Field("cues", &MusicTypeCues::cues);
    r.Field("finishFadeOutTime", &MusicTypeCues::finishFadeOutTime);
    r.Field("finishSilenceTime", &MusicTypeCues::finishSilenceTime);
}

ZEL_REGISTER(MusicManager2) {
    r.Field("musicType", &MusicManager2::type);
    r.Field("cues", &MusicManager2::cues);
    r.Field("fadeInTime", &MusicManager2::fadeInTime);
    r.Field("fadeOutTime", &MusicManager2::fadeOutTime);
}

namespace {

bool FadeIsFadingIn() {
#ifdef ZEL_HAVE_FADE
    return Fade::IsFadingIn();
#else
    return false;
#endif
}

float FadeGetVal() {
#ifdef ZEL_HAVE_FADE
    return Fade::GetVal();
#else
    return 0;
#endif
}

bool PromoVideoVisible() {
#ifdef ZEL_HAVE_PROMO_VIDEO
    return GamePromoVideoPlayer::IsVisible();
#else
    return false;
#endif
}

bool IsMulti(eMusic t) { return t == eMusic::multi_victory || t == eMusic::multi_defeat; }
bool IsMissionType(int t) {
    return t == static_cast<int>(eMusic::mission) || t == static_cast<int>(eMusic::mission_freeFlight);
}

// A cue inside an entry copy, keeping the copy alive.
MusicManager2::CuePtr CueOf(const std::shared_ptr<const MusicTypeCues>& entry, size_t i) {
    return MusicManager2::CuePtr(entry, &entry->cues[i]);
}

}  // namespace

void MusicManager2::LogE(const std::string& text) { eng::Log::Error("#MusicManager: " + text); }

// Zero during a full-screen ad or the video, which makes Update stop the music altogether and
// begin again with a new cue afterwards.
float MusicManager2::GetVolume() {
    if (AdsManager::IsFullScreenAdVisible() || PromoVideoVisible()) return 0;
    return MUI_data::GetFloat(eSlider::volumeMusic);
}

void MusicManager2::PlayMissionEndingMusic(bool victory) {
    MusicManager2* m = instance.get();
    const eMusic t = victory ? eMusic::victory : eMusic::defeat;
    // Without an entry for the ending the request is dropped and the current music simply goes on.
    if (m && m->CountType(t) > 0) m->nextTypeAfterLoad = static_cast<int>(t);
}

void MusicManager2::FadeOut(float time) {
    // A positive time keeps Update fading on every frame; passing 0 lets the level rise again.
    if (MusicManager2* m = instance.get()) m->forceFadeOutTime = time;
}

// Picks at random among the entries of the type. The result is a copy, so the cues taken from it
// stay valid when the manager's own list is replaced.
std::shared_ptr<const MusicTypeCues> MusicManager2::FindTypeIn(const std::vector<MusicTypeCues>& list, eMusic t) {
    std::vector<size_t> idx;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].type == t) idx.push_back(i);
    if (idx.empty()) return nullptr;
    const size_t pick = idx[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(idx.size())))];
    return std::make_shared<const MusicTypeCues>(list[pick]);
}

std::shared_ptr<const MusicTypeCues> MusicManager2::FindType(eMusic t) const { return FindTypeIn(cues, t); }

int MusicManager2::CountType(eMusic t) const {
    return static_cast<int>(std::count_if(cues.begin(), cues.end(), [t](const MusicTypeCues& e) { return e.type == t; }));
}

// Splits an entry into one randomly drawn opener and the looped cues. The type has to be set
// before the call, because both the count and a null entry's replacement are looked up by it.
void MusicManager2::FillIndexes(std::shared_ptr<const MusicTypeCues> entry) {
    firstCue.reset();
    loopedCues.clear();
    currentTypeCnt = CountType(type);
    currentCues = entry ? std::move(entry) : FindType(type);
    if (!currentCues) return;
    std::vector<size_t> openers;
    for (size_t i = 0; i < currentCues->cues.size(); ++i) {
        if (currentCues->cues[i].first) openers.push_back(i);
        else loopedCues.push_back(CueOf(currentCues, i));
    }
    if (!openers.empty())
        firstCue = CueOf(currentCues, openers[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(openers.size())))]);
}

void MusicManager2::StopCurrentCue() {
    if (!audios) return;
    if (audios->isPlaying()) audios->Stop();
    if (audios->clip) {
        audios->clip->UnloadAudioData();
        audios->clip.reset();
    }
    audios->loop = false;
    audios->volume = 0;
    // Kept in step with the voice, or Update could take its next level for already written and
    // skip it.
    writtenVolume_ = 0;
}

void MusicManager2::Awake() {
    MusicManager2* mgr = instance.get();
    if (!mgr) {
        BecomeManager();
        return;
    }
    if (mgr == this) return;
    HandOverTo(*mgr);
    eng::Object::Destroy(gameObject());
}

void MusicManager2::OnDestroy() {
    // A duplicate that destroys itself in Awake is not the instance, so the manager stays
    // registered.
    if (instance.get() == this) instance = {};
}

void MusicManager2::BecomeManager() {
    isManager_ = true;
    instance = eng::Handle<MusicManager2>(this);
    eng::GameObject::DontDestroyOnLoad(gameObject());
    audios = GetComponent<eng::AudioSource>();
    if (!audios) audios = gameObject()->AddComponent<eng::AudioSource>();
    audios->clip.reset();
    audios->loop = false;
    audios->volume = 0;
    audios->playOnAwake = false;
    writtenVolume_ = 0;
    for (const auto& e : cues) {
        for (const auto& mc : e.cues) {
            if (!mc.cue) LogE("cue is null");
            else if (!mc.cue->loadInBackground()) LogE(mc.cue->name() + " - enable loadInBackground");
            if (mc.loopsMax < mc.loopsMin) LogE("mc.loopsMax < mc.loopsMin");
        }
    }
    // Update divides by both times, so neither may be zero.
    fadeInTime = std::max(fadeInTime, 0.1f);
    fadeOutTime = std::max(fadeOutTime, 0.1f);
    FillIndexes(nullptr);
}

// Brings the type of a newly loaded scene to the manager. The same type cancels a pending switch,
// unless that is an ending; a different one becomes pending, or waits in the second slot behind an
// ending.
void MusicManager2::HandOverTo(MusicManager2& mgr) {
    const int t = static_cast<int>(type);
    if (t == static_cast<int>(mgr.type)) {
        if (!IsEndingMusic(mgr.nextTypeAfterLoad)) mgr.nextTypeAfterLoad = -1;
    } else {
        if (IsEndingMusic(mgr.nextTypeAfterLoad)) mgr.nextTypeAfterLoad2 = t;
        else mgr.nextTypeAfterLoad = t;
        auto entry = FindTypeIn(cues, type);
        const bool playing = mgr.currentCue && mgr.audios && mgr.audios->isPlaying();
        if (entry && playing) {
            for (size_t i = 0; i < entry->cues.size(); ++i) {
                if (!entry->cues[i].cue || entry->cues[i].cue != mgr.currentCue->cue) continue;
                // The playing clip is part of the new music: carry on without a break. A pending
                // ending takes over at once; the new type stays waiting behind it.
                mgr.type = static_cast<eMusic>(mgr.nextTypeAfterLoad);
                mgr.nextTypeAfterLoad = -1;
                // Lets Update glide from the old cue's level to the new one's; the clip keeps
                // playing, so a sudden change would be heard.
                if (entry->cues[i].volume != mgr.currentCue->volume) mgr.volumeFromPrevCue = mgr.currentCue->volume;
                mgr.playCnt = 0;
                // The matched entry is passed in because i indexes its cues; a null argument could
                // draw another entry of the type.
                mgr.FillIndexes(entry);
                mgr.currentCue = CueOf(mgr.currentCues, i);
                break;
            }
        }
    }
    if (mgr.cues.size() == 1 && cues.size() > 1) mgr.cues = cues;
}

void MusicManager2::ResetCueState() {
    volumeFromPrevCue = 0;
    currentPlayLoop = false;
    currentLoopsCnt = 0;
    currentPlayTime = 0;
    playRequested = false;
    cachedNextCueIdx = -1;
    isLastCue = false;
    silenceBeforeNextFill = 0;
    // A routine still waiting for its clip would otherwise resume after the switch and play the
    // old cue.
    if (playRoutine_.IsRunning()) StopRoutine(playRoutine_);
}

void MusicManager2::SwitchToPending() {
    type = static_cast<eMusic>(nextTypeAfterLoad);
    nextTypeAfterLoad = -1;
    FillIndexes(nullptr);
    StopCurrentCue();
    // With no current cue, the next pick in Update starts with the opener again.
    currentCue.reset();
    ResetCueState();
    playCnt = 0;
}

MusicManager2::CuePtr MusicManager2::ChooseLooped(int* indexOut) {
    const int n = static_cast<int>(loopedCues.size());
    if (n == 0) return nullptr;
    if (n == 1) {
        *indexOut = 0;
        return loopedCues[0];
    }
    // The k-th looped cue after skipping the current one, so a cue never follows itself.
    int k = eng::Random::Range(0, n - 1);
    // With three cues and the second one current, k is 0 or 1: 0 gives the first cue, and 1 passes
    // over the second and gives the third.
    for (int i = 0; i < n; ++i) {
        if (currentCue && loopedCues[static_cast<size_t>(i)].get() == currentCue.get()) continue;
        if (k-- == 0) {
            *indexOut = i;
            return loopedCues[static_cast<size_t>(i)];
        }
    }
    *indexOut = n - 1;
    return loopedCues.back();
}

void MusicManager2::Update() {
    if (!isManager_ || !audios) return;
    const float dt = eng::Time::unscaledDeltaTime();
    bool fadeOut = false;

    // 1. A pending type switch.
    if (nextTypeAfterLoad >= 0) {
        const int n = nextTypeAfterLoad;
        const eMusic t = type;
        // Past the middle of a screen fade-in a switch is held back, except to the intro or an
        // ending.
        const bool gated = FadeIsFadingIn() && FadeGetVal() >= 0.5f &&
                           !(n == static_cast<int>(eMusic::intro) || IsEndingMusic(n));
        if (!gated) {
            if (n == static_cast<int>(eMusic::intro)) {
                currentFadeVal = 0;
            } else if ((t == eMusic::menu && n == static_cast<int>(eMusic::inbase)) ||
                       (t == eMusic::inbase && n == static_cast<int>(eMusic::menu))) {
                // The music goes on until it reaches zero level by itself.
            } else if (t == eMusic::victory || t == eMusic::defeat) {
                // Only a mission cuts an ending short; for other types the switch waits until the
                // voice has stopped.
                if (IsMissionType(n)) fadeOut = true;
                else if (!audios->isPlaying()) currentFadeVal = 0;
            } else if (IsMulti(t)) {
                if (IsMissionType(n)) fadeOut = true;
                else if (!audios->isPlaying() && !audios->loop && !playRequested && currentPlayLoop) currentFadeVal = 0;
            } else {
                fadeOut = true;
            }
            // This tests the level left by the previous frame, since step 5 lowers it only later.
            // A switch that needs a fade-out therefore comes some frames after its request.
            if (currentFadeVal <= 0) SwitchToPending();
        }
    }

    // 2. A type waiting behind an ending becomes pending once the ending plays; it is taken off the
    // waiting slot, or it would be handed on again after every switch.
    if (nextTypeAfterLoad2 >= 0 && nextTypeAfterLoad < 0 && audios->isPlaying()) {
        nextTypeAfterLoad = nextTypeAfterLoad2;
        nextTypeAfterLoad2 = -1;
    }

    // 3. Volume gate.
    const float v = GetVolume();
    // The voice is stopped and its clip unloaded, not just muted. Clearing the cue and the level
    // makes the music return with an opener, if there is one, and a fade-in.
    if (v < 0.025f) {
        if (audios->clip) StopCurrentCue();
        currentCue.reset();
        currentFadeVal = 0;
        ResetCueState();
        return;
    }

    // 4. Cue sequencing.
    const bool playing = audios->isPlaying();
    // playRequested covers the frames in which a clip is still loading; without it each of them
    // would pick another cue.
    if (!playing && !audios->loop && !playRequested) {
        if (silenceBeforeNextFill > 0) {
            silenceBeforeNextFill -= dt;
            if (silenceBeforeNextFill <= 0) {
                currentCue.reset();
                silenceBeforeNextFill = 0;
                // A multiplayer ending is followed by the base music once its silence is over.
                if (IsMulti(type)) type = eMusic::inbase;
                FillIndexes(nullptr);
            }
        } else {
            CuePtr next;
            // The opener is played once after each fill, with no repeats, and the looped cues
            // follow it.
            if (!currentCue && firstCue) {
                next = firstCue;
                currentLoopsCnt = 0;
                isLastCue = loopedCues.empty();
            } else if (loopedCues.empty()) {
                next = firstCue;
                currentLoopsCnt = 0;
                isLastCue = true;
            } else {
                // Takes the cue chosen ahead near the end of the last one, so that the clip loaded
                // early is the one that plays.
                if (cachedNextCueIdx >= 0 && cachedNextCueIdx < static_cast<int>(loopedCues.size())) {
                    next = loopedCues[static_cast<size_t>(cachedNextCueIdx)];
                    cachedNextCueIdx = -1;
                } else {
                    int idx = -1;
                    next = ChooseLooped(&idx);
                }
                // Both bounds are included: 2 and 4 give 2, 3 or 4 repeats after the first pass.
                // Reversed bounds fall back to loopsMin.
                currentLoopsCnt = eng::Random::Range(next->loopsMin, std::max(next->loopsMin, next->loopsMax) + 1);
                isLastCue = currentLoopsCnt == 0;
            }
            currentCue = next;
            // The intro starts a cue only while nothing has been played since the switch.
            if (currentCue && (type != eMusic::intro || playCnt == 0)) playRoutine_ = StartRoutine(PlayRoutine());
        }
    } else {
        if (playRequested && playing) playRequested = false;
        if (playing && audios->clip) {
            const float pos = audios->time();
            const float len = audios->clip->length();
            // A position behind the last frame's means that the loop has wrapped. With a count of
            // 2 the clip wraps twice, and the third pass is the last.
            if (pos < currentPlayTime && currentLoopsCnt >= 1) {
                --currentLoopsCnt;
                isLastCue = currentLoopsCnt == 0;
                // With nothing else to change to, the loop stays on and the single cue repeats
                // without end.
                if (currentLoopsCnt == 0 && (loopedCues.size() > 1 || currentTypeCnt > 1 || IsMulti(type))) {
                    audios->loop = false;
                    playRequested = true;
                }
            }
            currentPlayTime = pos;
            if (isLastCue && (currentTypeCnt > 1 || IsMulti(type)) && currentCues &&
                pos > len - currentCues->finishFadeOutTime) {
                // With a 60 s clip and a finishFadeOutTime of 3 this holds from second 57 on. The
                // silence set here is counted down once the voice has stopped.
                silenceBeforeNextFill = currentCues->finishSilenceTime;
                fadeOut = true;
            }
            // Two seconds before the end of a cue that does not loop, the next one is chosen and
            // its clip starts loading, which shortens the gap.
            if (!audios->loop && cachedNextCueIdx < 0 && !isLastCue && !loopedCues.empty() && pos > len - 2) {
                int idx = -1;
                CuePtr pre = ChooseLooped(&idx);
                cachedNextCueIdx = idx;
                if (pre && pre->cue && pre->cue->loadState() == AudioDataLoadState::Unloaded) pre->cue->LoadAudioData();
            }
        }
    }

    // 5. Fade level.
    if (fadeOut || forceFadeOutTime > 0) {
        audios->loop = false;
        float T = forceFadeOutTime > 0 ? forceFadeOutTime : fadeOutTime;
        // A pending ending fades the old music out four times as fast: 2 s become 0.5 s.
        if (IsEndingMusic(nextTypeAfterLoad)) T *= 0.25f;
        currentFadeVal = std::max(currentFadeVal - dt / T, 0.0f);
    } else {
        currentFadeVal = std::min(currentFadeVal + dt / fadeInTime, 1.0f);
    }

    // 6. Voice volume.
    float factor = 1;
    if (currentCue) {
        if (volumeFromPrevCue > 0) {
            // While gliding, this value replaces the cue's own volume and moves by 1 / fadeInTime
            // per second: from 0.5 to 0.8 takes 0.3 s with a fadeInTime of 1. Zero means no glide.
            factor = volumeFromPrevCue;
            const float target = currentCue->volume;
            const float step = dt / fadeInTime;
            if (volumeFromPrevCue < target) volumeFromPrevCue = std::min(volumeFromPrevCue + step, target);
            else volumeFromPrevCue = std::max(volumeFromPrevCue - step, target);
            // The exact comparison works because min and max return the target itself once the
            // step reaches it.
            if (volumeFromPrevCue == target) volumeFromPrevCue = 0;
        } else {
            factor = currentCue->volume;
        }
    }
    const float vol = v * currentFadeVal * factor;
    if (vol != writtenVolume_) {
        audios->volume = vol;
        writtenVolume_ = vol;
    }
}

eng::Routine MusicManager2::PlayRoutine() {
    // Raised before any wait and cleared by Update once the voice is heard playing.
    playRequested = true;
    if (audios->clip) {
        audios->clip->UnloadAudioData();
        audios->clip.reset();
    }
    // Local copies keep the cue and its clip alive across the frames of the wait, even if
    // currentCue changes.
    CuePtr cue = currentCue;
    std::shared_ptr<eng::AudioClip> clip = cue ? cue->cue : nullptr;
    if (clip && clip->loadState() != AudioDataLoadState::Loaded) {
        clip->LoadAudioData();
        while (clip->loadState() == AudioDataLoadState::Loading) co_await eng::NextFrame();
    }
    if (!clip || clip->loadState() != AudioDataLoadState::Loaded) {
        // A clip that cannot load ends its cue after a silence instead of holding the music forever.
        LogE((clip ? clip->name() : std::string("cue")) + " could not be loaded");
        playRequested = false;
        // At least one second, because with no silence Update would try again at once.
        silenceBeforeNextFill = std::max(currentCues ? currentCues->finishSilenceTime : 0.0f, 1.0f);
        co_return;
    }
    audios->clip = clip;
    audios->loop = currentLoopsCnt > 0;
    // A position left over from the previous clip would make the first frames look like a wrap and
    // cost a repeat.
    currentPlayTime = 0;
    cachedNextCueIdx = -1;
    // Remembers that this play began as a loop, since Update turns the voice's own flag off before
    // the last pass; the switch away from a multiplayer ending asks for it.
    currentPlayLoop = audios->loop;
    audios->Play();
    ++playCnt;
}
