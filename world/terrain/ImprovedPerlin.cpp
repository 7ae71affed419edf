/*
 * Computes repeatable 3D gradient noise: the same arguments give the same value, with no state
 * beyond constant tables. perlin hashes the eight corners of a lattice cell through p(), takes a
 * grad value for each corner and blends them with lerp, using faded positions as weights.
 * OctavePerlin adds several such layers at rising frequency.
 */
#include "world/terrain/ImprovedPerlin.h"

#include <array>

const int ImprovedPerlin::permutation[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
    8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
    117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
    71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
    55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
    18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
    124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
    28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
    129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
    242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
    67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

const int* ImprovedPerlin::p() {
    // Built on the first call and then reused. Doubling the table lets perlin's nested lookups add
    // an offset without wrapping: the largest index is 255 + 255 + 1 = 511.
    static const std::array<int, 512> table = [] {
        std::array<int, 512> t{};
        for (int i = 0; i < 512; ++i) t[i] = permutation[i % 256];
        return t;
    }();
    return table.data();
}

// Maps 0 to 0, 0.5 to 0.5 and 1 to 1 with zero slope at both ends, so neighbouring cells join
// without a crease.
float ImprovedPerlin::fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

float ImprovedPerlin::lerp(float a, float b, float x) { return a + x * (b - a); }

float ImprovedPerlin::grad(int hash, float x, float y, float z) {
    // The low four bits choose two of the offsets and their signs, bit 0 for the first and bit 1
    // for the second. Hash 5 gives -x + z.
    const int h = hash & 15;
    const float u = h < 8 ? x : y;
    const float v = h < 4 ? y : (h == 12 || h == 14 ? x : z);
    return ((h & 1) == 0 ? u : -u) + ((h & 2) == 0 ? v : -v);
}

float ImprovedPerlin::perlin(float x, float y, float z) {
    const int* P = p();
    const int xt = static_cast<int>(x), yt = static_cast<int>(y), zt = static_cast<int>(z);
    // The mask repeats the lattice every 256 cells and keeps the lookups inside the table.
    const int xi = xt & 255, yi = yt & 255, zi = zt & 255;
    const float xf = x - xt, yf = y - yt, zf = z - zt;
    const float u = fade(xf), v = fade(yf), w = fade(zf);
    // The letters stand for the corner's x, y and z side; b is the side one cell further on.
    const int aaa = P[P[P[xi] + yi] + zi], aba = P[P[P[xi] + yi + 1] + zi];
    const int aab = P[P[P[xi] + yi] + zi + 1], abb = P[P[P[xi] + yi + 1] + zi + 1];
    const int baa = P[P[P[xi + 1] + yi] + zi], bba = P[P[P[xi + 1] + yi + 1] + zi];
    const int bab = P[P[P[xi + 1] + yi] + zi + 1], bbb = P[P[P[xi + 1] + yi + 1] + zi + 1];
    float x1 = lerp(grad(aaa, xf, yf, zf), grad(baa, xf - 1, yf, zf), u);
    float x2 = lerp(grad(aba, xf, yf - 1, zf), grad(bba, xf - 1, yf - 1, zf), u);
    const float y1 = lerp(x1, x2, v);
    x1 = lerp(grad(aab, xf, yf, zf - 1), grad(bab, xf - 1, yf, zf - 1), u);
    x2 = lerp(grad(abb, xf, yf - 1, zf - 1), grad(bbb, xf - 1, yf - 1, zf - 1), u);
    const float y2 = lerp(x1, x2, v);
    // Shifts the signed blend up to start from 0. On a lattice point the nearest corner's offsets
    // are zero, so the result is 0.5.
    return (lerp(y1, y2, w) + 1) / 2;
}

float ImprovedPerlin::OctavePerlin(float x, float y, float z, int octaves, float frequency, float persistence) {
    float total = 0, amplitude = 1, maxValue = 1, f = frequency;
    if (octaves < 1) return 0;
    for (int i = 0; i < octaves; ++i) {
        total += perlin(x * f, y * f, z * f) * amplitude;
        amplitude *= persistence;
        maxValue += amplitude;
        f *= 2;
    }
    return total / maxValue;
}
