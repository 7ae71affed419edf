// Video playback for the game's panels: a local video file decoded frame by frame into a texture.
// Only files in the data folder or resources are opened, never a network address: downloads go
// through the web service into the cache first. A backend decodes; without one (or when it cannot
// open the file) playback reports that it is not supported and never becomes prepared.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color32.h"

namespace eng {

class Texture2D;

/// Caps on what a file may make the decoder hold: frame size and length.
struct VideoLimits {
    int maxWidth = 1920, maxHeight = 1080;
    double maxSeconds = 600;
};

/// One decoded picture, RGBA rows from the bottom (the order textures keep).
struct VideoFrame {
    int width = 0, height = 0;
    double time = 0;
    std::vector<Color32> pixels;
};

/// What decodes one opened file.
class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;
    /// Opens a local file; false with `error` set when it cannot, or when it is over a limit.
    virtual bool Open(const std::string& path, const VideoLimits& limits, std::string& error) = 0;
    virtual double Length() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    /// Decodes the next picture into `frame` (its buffer is reused); false at the end or on an error.
    virtual bool Next(VideoFrame& frame) = 0;
    /// Back to the start.
    virtual bool Rewind() = 0;
};

/// No decoding: every file is refused as not supported.
class NullVideoDecoder : public VideoDecoder {
public:
    bool Open(const std::string&, const VideoLimits&, std::string& error) override;
    double Length() const override { return 0; }
    int Width() const override { return 0; }
    int Height() const override { return 0; }
    bool Next(VideoFrame&) override { return false; }
    bool Rewind() override { return false; }
};

/// The decoder over FFmpeg's libraries, local files only (engine/video/ffmpeg).
std::unique_ptr<VideoDecoder> MakeFfmpegVideoDecoder();

class VideoPlayback {
public:
    VideoPlayback();
    ~VideoPlayback();
    VideoPlayback(const VideoPlayback&) = delete;
    VideoPlayback& operator=(const VideoPlayback&) = delete;

    /// Whether this build can decode video files at all.
    static bool IsSupported();
    /// Replaces how decoders are made (tests); none puts the build's own back.
    static void SetDecoderFactory(std::function<std::unique_ptr<VideoDecoder>()> factory);
    static void SetLimits(const VideoLimits& limits);
    static const VideoLimits& limits();

    /// A local file path; an address with a scheme ("https:", "file:", ...) is refused at Prepare.
    void SetUrl(std::string path) { url_ = std::move(path); }
    const std::string& url() const { return url_; }
    /// Opens the file; `prepared` runs once it is ready (at once on success). False (logged) when
    /// it cannot be played.
    bool Prepare();
    bool isPrepared() const { return prepared_; }
    std::function<void()> prepared;
    void Play();
    void Pause();
    void Stop();
    bool isPlaying() const { return playing_; }
    double time() const { return time_; }
    /// Only 0 (back to the start) is supported, as the trailer player needs.
    void SetTime(double t);
    double length() const;
    bool isLooping = false;
    /// The texture the frames go to (made at Prepare, the video's size).
    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    /// Advances by `dt` seconds while playing and puts the picture due into the texture.
    void Step(float dt);
    /// The last error text, empty when none.
    const std::string& error() const { return error_; }

private:
    bool ShowNextFrame();

    std::string url_, error_;
    std::unique_ptr<VideoDecoder> decoder_;
    std::shared_ptr<Texture2D> texture_;
    VideoFrame frame_;
    bool prepared_ = false, playing_ = false, frameWaiting_ = false, ended_ = false;
    double time_ = 0;
};

}  // namespace eng
