/*
 * Turns queued clip paths into spoken messages. The static senders put a sub-folder in the shared
 * `dir` and go through PlayFile, which creates a radio if needed, applies the repeat delay and
 * queues the path. The live component polls in Update: once its source is silent and no load is
 * running, it takes the oldest path and starts LoadClipRoutine, which picks a version, loads it in
 * a later frame, plays it and sets the subtitles. Queue, delays and version counts are static and
 * outlive a single radio, though Awake empties the queue.
 */
#include "core/audio/Radio.h"

#include <algorithm>
#include <cctype>

#include "core/config/MUI_data.h"
#include "core/localization/Trl.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/io/Resources.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Template.h"
#include "engine/text/Ascii.h"
#include "menus/BaseMenu.h"
#include "missions/Mission.h"

using eng::AudioClip;
using eng::Log;
using eng::Resources;

ZEL_REGISTER(Radio) {
    r.Field("showSubtitles", &Radio::showSubtitles);
    r.Field("subtitles", &Radio::subtitles);
}

namespace {

const std::vector<std::string> kClipExtensions = {".ogg", ".wav"};

bool ClipExists(const std::string& path) { return Resources::Exists(path, kClipExtensions); }

}  // namespace

std::string Radio::VersionText(int v) { return v < 10 ? "0" + std::to_string(v) : std::to_string(v); }

void Radio::Message(eRadio t) {
    dir = "Misc/";
    PlayFile(eRadioName(t), t);
}

void Radio::MessageIfFree(eRadio t) {
    // A message already loading or playing has left the queue and does not count here.
    if (!radioList || radioList->Empty()) Message(t);
}

void Radio::MessageO(eRadio t) {
    dir = "OrdersIntro/";
    PlayFile(eRadioName(t), eRadio::none);
}

void Radio::MessageD(eRadio t) {
    dir = "Destroyed/";
    PlayFile(eRadioName(t), eRadio::targetDestroyed);
}

void Radio::MessageT(const std::string& name) {
    dir = "Tutorial/";
    PlayFile(name, eRadio::none);
}

void Radio::MessageI(const std::string& name) {
    dir = "Intro/";
    PlayFile(name, eRadio::none);
}

void Radio::MessageBase(const std::string& name) {
    dir = "Base/";
    PlayFile(name, eRadio::none);
}

void Radio::PlayFile(const std::string& name) { PlayFile(name, eRadio::none); }

void Radio::PlayFile(const std::string& name, eRadio delayKind) {
    // Init comes before the add, since the Awake of a new radio clears the queue.
    if (!instance) Init();
    if (delayKind != eRadio::none) {
        auto d = playDelays.find(delayKind);
        // A kind without its own delay uses the entry for none, and 3 seconds if that is gone too.
        if (d == playDelays.end()) d = playDelays.find(eRadio::none);
        const float delay = d != playDelays.end() ? d->second : 3.0f;
        const float now = eng::Time::time();
        auto last = lastPlayTimes.find(delayKind);
        // With a delay of 3, a message accepted at 10 s blocks its kind until 13 s. A dropped one
        // leaves the recorded time alone, so steady repeats still get through.
        if (last != lastPlayTimes.end() && now < last->second + delay) return;
        lastPlayTimes[delayKind] = now;
    }
    if (!radioList) radioList = std::make_unique<RadioList>();
    radioList->AddDifferent(dir + name);
}

void Radio::Stop() {
    if (!instance) return;
    if (eng::AudioSource* a = audios.get()) a->Stop();
    if (radioList) radioList->Clear();
}

bool Radio::IsPlaying() {
    eng::AudioSource* a = audios.get();
    return instance && a && a->isPlaying();
}

void Radio::ResetDelay(eRadio t) { lastPlayTimes.erase(t); }

void Radio::Init() {
    const char* path = Mission::on ? "_PARAMETERS/RadioMission" : "_PARAMETERS/RadioBase";
    eng::GameObject* go = eng::Template::Instantiate(path);
    if (go && !go->GetComponent<Radio>()) {
        Log::Error(std::string("Radio: ") + path + " has no Radio component");
        eng::Object::Destroy(go);
    }
}

std::string Radio::GetRadioDir() {
    const std::string code = Trl::GetCurrentLanguageCode();
    // Returns the listed spelling, not the language code, so the folder name keeps its case.
    for (const std::string& vo : localizedVO)
        if (eng::Ascii::EqualsIgnoreCase(vo, code)) return vo;
    return defaultVO;
}

void Radio::Awake() {
    if (Radio* old = instance.get(); old && old != this) eng::Object::Destroy(old->gameObject());
    instance = eng::Handle<Radio>(this);
    audios = eng::Handle<eng::AudioSource>(GetComponent<eng::AudioSource>());
    gameObject()->SetName("____RADIO____");
    if (eng::AudioSource* a = audios.get()) a->Stop();
    if (radioList) radioList->Clear();
}

void Radio::OnDestroy() {
    // A replaced radio may be destroyed after its successor has registered, and must not clear the
    // successor's handles.
    if (instance.get() == this) {
        instance = {};
        audios = {};
    }
}

void Radio::Update() {
    eng::AudioSource* a = audios.get();
    if (instance.get() != this || !a) return;
    if (a->isPlaying()) return;
    for (size_t i = 0; i < subtitles.size() && i < 2; ++i)
        if (eng::TextMesh* tm = subtitles[i].get()) tm->SetText("");
    // loadingClip covers the frames between taking a path and Play, when the source is still
    // silent; without it a second routine would start.
    if (radioList && !radioList->Empty() && !loadingClip) StartRoutine(LoadClipRoutine(radioList->Get()));
}

void Radio::CountVersions(const std::string& r) {
    if (data.count(r)) return;
    const std::string f = GetRadioDir();
    if (ClipExists("RADIO/" + f + "/" + r)) {
        data[r] = -1;
        return;
    }
    // Counts upwards from 01 and stops at the first gap: _01, _02 and _04 give 2.
    auto numbered = [&r](const std::string& folder) {
        int n = 0;
        while (ClipExists("RADIO/" + folder + "/" + r + "_" + VersionText(n + 1))) ++n;
        return n;
    };
    int count = numbered(f);
    // The English folder is counted only when the language folder has no numbered clip, which
    // matches the fallback in LoadClipRoutine.
    if (count < 1) count = numbered("EN");
    data[r] = count;
}

eng::Routine Radio::LoadClipRoutine(std::string r) {
    loadingClip = true;
    CountVersions(r);
    const int count = data[r];
    // Range leaves out its upper bound: 3 versions give Range(1, 4), so 1 to 3. A count of 0 still
    // tries version 1, and -1 loads the path without a suffix.
    const int v = count == -1 ? -1 : eng::Random::Range(1, std::max(count, 1) + 1);
    const std::string tv = v < 0 ? "" : VersionText(v);
    const std::string suffix = v >= 1 ? "_" + tv : "";
    eng::AudioSource* a = audios.get();
    if (a && a->clip) {
        a->clip->UnloadAudioData();  // radio clips come back from the cache when sent again
        a->clip.reset();
    }
    // Loads happen in a later frame, as asynchronous loads do.
    std::string path = "RADIO/" + GetRadioDir() + "/" + r + suffix;
    co_await eng::NextFrame();
    std::shared_ptr<AudioClip> clip = Resources::TryLoad<AudioClip>(path);
    if (!clip) {
        path = "RADIO/EN/" + r + suffix;
        co_await eng::NextFrame();
        clip = Resources::TryLoad<AudioClip>(path);
    }
    // The source may be destroyed during the waits, so the handle is read again.
    a = audios.get();
    if (a) {
        a->volume = MUI_data::GetFloat(eSlider::volumeInterface);
        if (clip) {
            a->clip = clip;
            a->Play();
        }
    }
    if (!clip) {
        const std::string msg = "ClipNotFound  " + path;
        if (BaseMenu::instance) Log::Info(msg);
        else Log::Error(msg);
    }
    if (showSubtitles && (MUI_data::Get(eCheck::showSubtitles) || !clip) && subtitles.size() >= 2) {
        // "Misc/alarm" in version 2 becomes "Misc/alarm_02": the front part is tested as the
        // folder and the back part gives the key "t_alarm_02". For an unnumbered clip the key ends
        // in an underscore.
        const std::string text = r + "_" + tv;
        std::vector<std::string> parts;
        size_t start = 0;
        for (size_t slash; (slash = text.find('/', start)) != std::string::npos; start = slash + 1)
            parts.push_back(text.substr(start, slash - start));
        parts.push_back(text.substr(start));
        eng::TextMesh* first = subtitles[0].get();
        eng::TextMesh* second = subtitles[1].get();
        if (parts.front() == "Destroyed") {
            // Destruction reports end the subtitles for the rest of this radio's life.
            showSubtitles = false;
            if (first) first->SetText("");
            if (second) second->SetText("");
        } else {
            const std::string key = "t_" + parts.back();
            if (first) {
                if (Trl::Has(key)) {
                    first->SetText(Trl::Get(key));
                    first->gameObject()->SendMessage("TextChanged");
                } else {
                    first->SetText("");
                }
            }
            // Copied from the first text, so both are empty when no translation exists.
            if (second) second->SetText(first ? first->text() : "");
        }
    }
    loadingClip = false;
}
