/*
 * Plays a local video by keeping one decoded picture ahead of the one on the texture. Prepare
 * opens the file, makes the texture and shows the first picture; after that Step moves the clock
 * and shows what is due. SetTime(0) is the shared way back to the start for Stop, looping and
 * replay after the end. The decoder factory and limits are shared by all players and are read at
 * Prepare, so later changes do not affect an open file.
 */
#include "engine/video/VideoPlayback.h"

#include "engine/base/Log.h"
#include "engine/base/TestReset.h"
#include "engine/render/Texture.h"

namespace eng {

namespace {

// A static inside a function is built on first use, so it does not depend on the order in which
// files are initialized.
std::function<std::unique_ptr<VideoDecoder>()>& Factory() {
    static std::function<std::unique_ptr<VideoDecoder>()> f;
    return f;
}

VideoLimits& Limits() {
    static VideoLimits l;
    return l;
}

// The value is unused; its initializer registers the callback that puts the default factory and
// limits back.
[[maybe_unused]] const bool kVideoTestReset = TestReset::Register(30, [] {
    Factory() = nullptr;
    Limits() = VideoLimits();
});

std::unique_ptr<VideoDecoder> MakeDecoder() {
    if (Factory()) return Factory()();
    return MakeFfmpegVideoDecoder();
}

// Only plain local paths: anything with a scheme could name a network protocol of the decoder.
bool IsLocalPath(const std::string& path) {
    if (path.empty()) return false;
    const size_t colon = path.find(':');
    const size_t slash = path.find('/');
    return colon == std::string::npos || (slash != std::string::npos && slash < colon);
}

}  // namespace

bool NullVideoDecoder::Open(const std::string&, const VideoLimits&, std::string& error) {
    error = "video playback is not supported on this build";
    return false;
}

VideoPlayback::VideoPlayback() = default;
VideoPlayback::~VideoPlayback() = default;

bool VideoPlayback::IsSupported() {
    auto d = MakeDecoder();
    // Makes a decoder just to look at its type, without opening a file.
    return d && !dynamic_cast<NullVideoDecoder*>(d.get());
}

void VideoPlayback::SetDecoderFactory(std::function<std::unique_ptr<VideoDecoder>()> factory) {
    Factory() = std::move(factory);
}

void VideoPlayback::SetLimits(const VideoLimits& limits) { Limits() = limits; }
const VideoLimits& VideoPlayback::limits() { return Limits(); }

bool VideoPlayback::Prepare() {
    // State from an earlier file is cleared first, so a failed Prepare leaves the player
    // unprepared and without a decoder.
    prepared_ = playing_ = frameWaiting_ = ended_ = false;
    time_ = 0;
    error_.clear();
    decoder_.reset();
    if (!IsLocalPath(url_)) {
        error_ = "not a local file: " + url_;
    } else if (auto d = MakeDecoder(); !d) {
        error_ = "video playback is not supported on this build";
    } else if (d->Open(url_, Limits(), error_)) {
        decoder_ = std::move(d);
    }
    if (!decoder_) {
        Log::Error("VideoPlayback: " + error_);
        return false;
    }
    // A texture of the right size is kept, so whoever already holds it sees the new video.
    if (!texture_ || texture_->width() != decoder_->Width() || texture_->height() != decoder_->Height())
        texture_ = std::make_shared<Texture2D>(decoder_->Width(), decoder_->Height(), TextureFormat::RGBA32, false);
    prepared_ = true;
    ShowNextFrame();
    // Runs last, when the first picture has been handled and the callback can call Play.
    if (prepared) prepared();
    return true;
}

double VideoPlayback::length() const { return decoder_ ? decoder_->Length() : 0; }

void VideoPlayback::Play() {
    if (!prepared_) return;
    if (ended_) SetTime(0);
    playing_ = true;
}

void VideoPlayback::Pause() { playing_ = false; }

void VideoPlayback::Stop() {
    playing_ = false;
    SetTime(0);
}

void VideoPlayback::SetTime(double t) {
    // Other times are ignored without an error, as is a call before a file is open.
    if (!decoder_ || t != 0) return;
    decoder_->Rewind();
    time_ = 0;
    ended_ = false;
    frameWaiting_ = false;
    ShowNextFrame();
}

// Puts the decoded picture on the texture and decodes the one after it.
bool VideoPlayback::ShowNextFrame() {
    // Nothing waits after Prepare or a rewind, so the first picture is decoded here.
    if (!frameWaiting_) {
        if (!decoder_->Next(frame_)) return false;
        frameWaiting_ = true;
    }
    if (texture_ && frame_.width == texture_->width() && frame_.height == texture_->height()) {
        texture_->LoadRawTextureData(frame_.width, frame_.height, frame_.pixels);
        texture_->Apply(false);
    }
    // Overwrites frame_, so it must come after the upload. A false result marks the end for Step.
    frameWaiting_ = decoder_->Next(frame_);
    return true;
}

void VideoPlayback::Step(float dt) {
    if (!playing_ || !decoder_) return;
    time_ += dt;
    // Every picture due by now; the last one stays on the texture.
    while (frameWaiting_ && frame_.time <= time_ + 1e-6) ShowNextFrame();
    const double len = decoder_->Length();
    // A length of 0 counts as unknown; then only running out of pictures ends playback.
    if (!frameWaiting_ || (len > 0 && time_ >= len)) {
        if (len > 0 && time_ > len) time_ = len;
        if (isLooping) {
            SetTime(0);
        } else {
            playing_ = false;
            // Lets the next Play start over instead of resuming at the end.
            ended_ = true;
        }
    }
}

}  // namespace eng
