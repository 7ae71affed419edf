// Decodes a local video file through FFmpeg's libraries. The file protocol is the only one allowed
// and only plain container formats are accepted, so no playlist or concatenation list can make the
// decoder open an address or another file; frame size and length are checked before decoding.
#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

#include "engine/base/Log.h"
#include "engine/video/VideoPlayback.h"

namespace eng {

namespace {

// A damaged file can make the library warn once per packet; each opened file gets this many lines.
constexpr int kMaxLibraryLogLines = 50;
std::atomic<int> libraryLogLines{0};

// The library's own messages go to the game's log instead of the terminal. They describe the file
// being read, and the decoder reports its own failures, so they are information lines.
void LibraryLog(void* avcl, int level, const char* fmt, va_list args) {
    if (level > AV_LOG_WARNING) return;
    const int n = libraryLogLines.fetch_add(1);
    if (n > kMaxLibraryLogLines) return;
    if (n == kMaxLibraryLogLines) {
        Log::Info("FFmpeg: further messages about this file are left out");
        return;
    }
    char line[1024];
    thread_local int printPrefix = 1;
    av_log_format_line2(avcl, level, fmt, args, line, sizeof line, &printPrefix);
    std::string_view text(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    if (!text.empty()) Log::Info("FFmpeg: " + std::string(text));
}

void RouteLibraryLog() {
    static std::once_flag once;
    std::call_once(once, [] {
        av_log_set_level(AV_LOG_WARNING);
        av_log_set_callback(LibraryLog);
    });
}

constexpr const char* kFormats = "matroska,webm,mov,mp4,m4a,3gp,3g2,mj2,ogg,avi,mpegts";

class FfmpegVideoDecoder : public VideoDecoder {
public:
    ~FfmpegVideoDecoder() override { Close(); }

    bool Open(const std::string& path, const VideoLimits& limits, std::string& error) override {
        Close();
        libraryLogLines = 0;
        limits_ = limits;
        AVDictionary* opts = nullptr;
        av_dict_set(&opts, "protocol_whitelist", "file", 0);
        av_dict_set(&opts, "format_whitelist", kFormats, 0);
        const int r = avformat_open_input(&fmt_, path.c_str(), nullptr, &opts);
        av_dict_free(&opts);
        if (r < 0) return Fail(error, "cannot open " + path + ": " + ErrorText(r));
        // The options already set it; set again in case a demuxer changed it, without leaking the old copy.
        av_freep(&fmt_->protocol_whitelist);
        fmt_->protocol_whitelist = av_strdup("file");
        if (avformat_find_stream_info(fmt_, nullptr) < 0) return Fail(error, "no stream information in " + path);
        stream_ = av_find_best_stream(fmt_, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (stream_ < 0) return Fail(error, "no video stream in " + path);
        const AVCodecParameters* par = fmt_->streams[stream_]->codecpar;
        if (par->width <= 0 || par->height <= 0 || par->width > limits.maxWidth || par->height > limits.maxHeight)
            return Fail(error, "frame size " + std::to_string(par->width) + "x" + std::to_string(par->height) +
                                   " is outside the limit of " + std::to_string(limits.maxWidth) + "x" +
                                   std::to_string(limits.maxHeight));
        if (fmt_->duration != AV_NOPTS_VALUE) length_ = static_cast<double>(fmt_->duration) / AV_TIME_BASE;
        if (length_ > limits.maxSeconds)
            return Fail(error, "length " + std::to_string(length_) + " s is over the limit of " +
                                   std::to_string(limits.maxSeconds) + " s");
        const AVCodec* codec = avcodec_find_decoder(par->codec_id);
        if (!codec) return Fail(error, "no decoder for the video stream of " + path);
        dec_ = avcodec_alloc_context3(codec);
        if (!dec_ || avcodec_parameters_to_context(dec_, par) < 0) return Fail(error, "decoder set-up failed");
        dec_->thread_count = 1;
        if (avcodec_open2(dec_, codec, nullptr) < 0) return Fail(error, "decoder could not be opened");
        width_ = par->width;
        height_ = par->height;
        pkt_ = av_packet_alloc();
        frame_ = av_frame_alloc();
        return pkt_ && frame_ ? true : Fail(error, "out of memory");
    }

    double Length() const override { return length_; }
    int Width() const override { return width_; }
    int Height() const override { return height_; }

    bool Next(VideoFrame& out) override {
        if (!dec_) return false;
        for (;;) {
            const int r = avcodec_receive_frame(dec_, frame_);
            if (r == 0) return Convert(out);
            if (r != AVERROR(EAGAIN)) return false;  // the end, or an error
            if (draining_) return false;
            const int rd = av_read_frame(fmt_, pkt_);
            if (rd < 0) {
                draining_ = true;
                avcodec_send_packet(dec_, nullptr);
                continue;
            }
            if (pkt_->stream_index == stream_) avcodec_send_packet(dec_, pkt_);
            av_packet_unref(pkt_);
        }
    }

    bool Rewind() override {
        if (!dec_) return false;
        draining_ = false;
        avcodec_flush_buffers(dec_);
        return av_seek_frame(fmt_, stream_, 0, AVSEEK_FLAG_BACKWARD) >= 0;
    }

private:
    bool Convert(VideoFrame& out) {
        // A stream that changes its frame size half way is not followed.
        if (frame_->width != width_ || frame_->height != height_) return false;
        const AVRational tb = fmt_->streams[stream_]->time_base;
        const int64_t pts = frame_->best_effort_timestamp;
        const double t = pts == AV_NOPTS_VALUE ? out.time : pts * av_q2d(tb);
        if (t > limits_.maxSeconds) return false;
        sws_ = sws_getCachedContext(sws_, width_, height_, static_cast<AVPixelFormat>(frame_->format), width_, height_,
                                    AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!sws_) return false;
        out.width = width_;
        out.height = height_;
        out.time = t;
        out.pixels.resize(static_cast<size_t>(width_) * height_);
        // Written from the last row up, so row 0 is the bottom as textures keep it.
        uint8_t* dst[4] = {reinterpret_cast<uint8_t*>(out.pixels.data()) + static_cast<size_t>(height_ - 1) * width_ * 4,
                           nullptr, nullptr, nullptr};
        int dstStride[4] = {-width_ * 4, 0, 0, 0};
        sws_scale(sws_, frame_->data, frame_->linesize, 0, height_, dst, dstStride);
        av_frame_unref(frame_);
        return true;
    }

    bool Fail(std::string& error, const std::string& why) {
        error = why;
        Close();
        return false;
    }

    static std::string ErrorText(int code) {
        char buf[128];
        av_strerror(code, buf, sizeof buf);
        return buf;
    }

    void Close() {
        if (sws_) sws_freeContext(sws_);
        sws_ = nullptr;
        av_frame_free(&frame_);
        av_packet_free(&pkt_);
        avcodec_free_context(&dec_);
        if (fmt_) avformat_close_input(&fmt_);
        stream_ = -1;
        width_ = height_ = 0;
        length_ = 0;
        draining_ = false;
    }

    VideoLimits limits_;
    AVFormatContext* fmt_ = nullptr;
    AVCodecContext* dec_ = nullptr;
    AVPacket* pkt_ = nullptr;
    AVFrame* frame_ = nullptr;
    SwsContext* sws_ = nullptr;
    int stream_ = -1, width_ = 0, height_ = 0;
    double length_ = 0;
    bool draining_ = false;
};

}  // namespace

std::unique_ptr<VideoDecoder> MakeFfmpegVideoDecoder() {
    RouteLibraryLog();
    return std::make_unique<FfmpegVideoDecoder>();
}

}  // namespace eng
