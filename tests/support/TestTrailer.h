// A short trailer made for a test: FFV1 (lossless) in Matroska, written with FFmpeg's libraries.
// Frame i is filled with FrameColor(i) and carries a white square that moves right, so a test can
// tell which picture reached the screen.
#pragma once
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace zeltest {

// Encodes a small video whose pictures can be told apart by their background colour.
// WriteTestTrailer sets up the container and the encoder, paints each picture in RGB, converts it
// to YUV and sends it through the encoder into the file. The order of the steps is fixed: the
// encoder is opened before its parameters are copied to the stream, the header comes before the
// first packet, and the encoder is emptied before the trailer is written.
struct TrailerColor {
    uint8_t r, g, b;
};

// The five colours repeat, so frame 7 has the colour of frame 2, {40, 40, 200}. `i` must not be
// negative.
inline TrailerColor TrailerFrameColor(int i) {
    static const TrailerColor colors[] = {{200, 40, 40}, {40, 200, 40}, {40, 40, 200}, {200, 200, 40}, {40, 200, 200}};
    return colors[i % 5];
}

/// Writes `frames` pictures of width x height at `fps` to `path`.
inline void WriteTestTrailer(const std::string& path, int width = 64, int height = 48, int frames = 20, int fps = 10) {
    AVFormatContext* fmt = nullptr;
    if (avformat_alloc_output_context2(&fmt, nullptr, "matroska", path.c_str()) < 0) throw std::runtime_error("trailer: container");
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_FFV1);
    if (!codec) throw std::runtime_error("trailer: no FFV1 encoder");
    AVStream* st = avformat_new_stream(fmt, nullptr);
    AVCodecContext* enc = avcodec_alloc_context3(codec);
    enc->width = width;
    enc->height = height;
    // 4:4:4 keeps the colour of each pixel, so the square's edges do not blend with the
    // background.
    enc->pix_fmt = AV_PIX_FMT_YUV444P;
    // One tick is one frame, so the frame index serves as the time stamp: at 10 fps frame 5 is
    // shown at 0.5 s.
    enc->time_base = {1, fps};
    enc->framerate = {fps, 1};
    // Such containers keep the codec's setup data in their header, and the encoder must know this
    // before it is opened.
    if (fmt->oformat->flags & AVFMT_GLOBALHEADER) enc->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(enc, codec, nullptr) < 0) throw std::runtime_error("trailer: encoder");
    avcodec_parameters_from_context(st->codecpar, enc);
    st->time_base = enc->time_base;
    if (avio_open(&fmt->pb, path.c_str(), AVIO_FLAG_WRITE) < 0) throw std::runtime_error("trailer: file");
    if (avformat_write_header(fmt, nullptr) < 0) throw std::runtime_error("trailer: header");
    SwsContext* sws = sws_getContext(width, height, AV_PIX_FMT_RGB24, width, height, AV_PIX_FMT_YUV444P, SWS_POINT,
                                     nullptr, nullptr, nullptr);
    AVFrame* frame = av_frame_alloc();
    frame->format = enc->pix_fmt;
    frame->width = width;
    frame->height = height;
    av_frame_get_buffer(frame, 0);
    AVPacket* pkt = av_packet_alloc();
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
    // Takes packets until the encoder wants more input or has ended. The muxer may have changed
    // the stream's time base when it wrote the header, hence the rescaling. Writing takes over the
    // packet's data and leaves `pkt` blank for the next round.
    auto drain = [&] {
        while (avcodec_receive_packet(enc, pkt) == 0) {
            av_packet_rescale_ts(pkt, enc->time_base, st->time_base);
            pkt->stream_index = st->index;
            av_interleaved_write_frame(fmt, pkt);
        }
    };
    const int side = height / 4;
    for (int i = 0; i < frames; ++i) {
        const TrailerColor c = TrailerFrameColor(i);
        // The square runs from the left edge to the right one. At 64 x 48 with 20 frames its side
        // is 12 and its range 52, so frame 10 has x0 = 520 / 19 = 27. A single frame divides by 1
        // and stays at 0.
        const int x0 = (width - side) * i / (frames > 1 ? frames - 1 : 1);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const bool square = x >= x0 && x < x0 + side && y >= side && y < 2 * side;
                uint8_t* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
                p[0] = square ? 255 : c.r;
                p[1] = square ? 255 : c.g;
                p[2] = square ? 255 : c.b;
            }
        // The encoder may still hold the previous picture's buffer; in that case the frame gets a
        // new one before it is overwritten.
        av_frame_make_writable(frame);
        const uint8_t* src[1] = {rgb.data()};
        const int srcStride[1] = {width * 3};
        sws_scale(sws, src, srcStride, 0, height, frame->data, frame->linesize);
        frame->pts = i;
        avcodec_send_frame(enc, frame);
        drain();
    }
    // A null frame tells the encoder that the input has ended, so that drain() gets the pictures
    // it still holds.
    avcodec_send_frame(enc, nullptr);
    drain();
    av_write_trailer(fmt);
    av_packet_free(&pkt);
    av_frame_free(&frame);
    sws_freeContext(sws);
    avcodec_free_context(&enc);
    avio_closep(&fmt->pb);
    avformat_free_context(fmt);
}

}  // namespace zeltest
