// Cheap one-dimensional noise from two built-in sample loops (10 and 250 samples).
#pragma once

class StaticNoise {
public:
    enum class Variant { N10 = 0, N250 = 1 };

    static const float noise10[10];
    static const float noise250[250];
    static const float* const noises[2];
    static const int noisesLen[2];

    /// The noise at t in [0, 1]; the table is a closed loop, its last sample blending into its first.
    static float Get(Variant variant, float t);
    /// Get scaled into [0, 1]: Get * 0.5 + 0.5.
    static float GetNorm(Variant variant, float t);
};
