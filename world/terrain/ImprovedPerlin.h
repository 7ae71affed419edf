// Improved three-dimensional gradient noise with the published permutation, and an octave sum.
#pragma once

class ImprovedPerlin {
public:
    static const int permutation[256];
    /// The permutation written twice in a row.
    static const int* p();

    /// Noise in [0, 1]; lattice cells are the coordinates truncated toward zero (no floor).
    static float perlin(float x, float y, float z);
    /// Sum of octaves, each at double frequency, weighted by powers of persistence; 0 for octaves < 1.
    static float OctavePerlin(float x, float y, float z, int octaves, float frequency, float persistence);

    static float fade(float t);
    static float grad(int hash, float x, float y, float z);
    static float lerp(float a, float b, float x);
};
