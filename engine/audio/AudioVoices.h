// The OpenAL sources behind the voices, and the per-frame work of the audio service.
#pragma once
#include <functional>
#include <memory>

#include "engine/scene/Handle.h"

namespace eng {

class AudioSource;

/// One OpenAL source, owned by its voice component.
struct Voice {
    ~Voice();
    unsigned source = 0;
    unsigned buffer = 0;  // attached buffer
    Handle<AudioSource> owner;
};

class AudioVoices {
public:
    /// A new voice with its own OpenAL source (source 0 when there is no device or none is left).
    static std::shared_ptr<Voice> Create(AudioSource* owner);
    /// Stops and detaches every voice playing this buffer (its clip's data goes away).
    static void StopVoicesUsing(unsigned buffer);
    static void ForEach(const std::function<void(Voice&)>& fn);
    /// Registers the frame hook once (the first clip, voice or listener calls it).
    static void EnsureService();
    /// The frame step: background loads, delayed starts, voice and listener positions.
    static void Update();
};

}  // namespace eng
