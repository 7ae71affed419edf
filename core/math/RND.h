// Draws from the one global random generator; the stream ids name no separate stream.
#pragma once
#include <string>

#include "engine/math/Random.h"

class RND {
public:
    static void SetSeed(int i) { eng::Random::InitState(i); }
    /// A float in [a, b].
    static float R(float a, float b) { return eng::Random::Range(a, b); }
    /// An integer in [a, b).
    static int R(int a, int b) { return eng::Random::Range(a, b); }
    static float R01() { return eng::Random::Range(0.0f, 1.0f); }
    static float R11() { return eng::Random::Range(-1.0f, 1.0f); }
    static void InitState(const std::string&, int seed) { eng::Random::InitState(seed); }
    static void SetState(const std::string&, const eng::RandomState& state) { eng::Random::SetState(state); }
    static float Range(const std::string&, float a, float b) { return eng::Random::Range(a, b); }
    static int Range(const std::string&, int a, int b) { return eng::Random::Range(a, b); }
    static float value(const std::string&) { return eng::Random::value(); }
};
