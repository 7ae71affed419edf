/*
 * Implements the Mathf functions too long for the header: damped motion, gradient noise and
 * power-of-two rounding. The noise hashes lattice corners through a constant table, so equal
 * inputs give equal results. SmoothDamp keeps its state in the caller's velocity, which must be
 * passed back on the next call.
 */
#include "engine/math/Mathf.h"

namespace eng {

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    if (deltaTime < 0.0f) deltaTime = frameDeltaTime;
    // Written as a negated test so that a NaN step also returns here, before velocity is touched.
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float goal = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limiting the distance limits the speed. The target is then moved to match, while goal keeps
    // the real one for the final test.
    float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // Stop at the goal instead of passing it.
    if ((goal - current > 0.0f) == (out > goal)) {
        // Rising from 0 to 10, an out of 10.2 makes both comparisons true; falling from 10 to 0,
        // -0.1 makes both false. Either way the goal was passed.
        out = goal;
        velocity = 0.0f;
    }
    return out;
}

namespace {
// Ken Perlin's reference permutation, doubled so lookups never wrap.
const uint8_t kPerm[256] = {
    151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,
    69,  142, 8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,
    94,  252, 219, 203, 117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136,
    171, 168, 68,  175, 74,  165, 71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122,
    60,  211, 133, 230, 220, 105, 92,  41,  55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161,
    1,   216, 80,  73,  209, 76,  132, 187, 208, 89,  18,  169, 200, 196, 135, 130, 116, 188, 159, 86,
    164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250, 124, 123, 5,   202, 38,  147, 118, 126,
    255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189, 28,  42,  223, 183, 170, 213,
    119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,   129, 22,  39,  253,
    19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,  242, 193,
    238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
    181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,
    222, 114, 67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180};

// The mask keeps sums such as 255 + 255 + 1 inside the table.
inline int Perm(int i) { return kPerm[i & 255]; }
// Slope and curvature are zero at 0 and 1, so neighbouring cells join without visible creases.
inline double Fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }
inline double Grad(int hash, double x, double y) {
    switch (hash & 7) {
    case 0: return x + y;
    case 1: return -x + y;
    case 2: return x - y;
    case 3: return -x - y;
    case 4: return x;
    case 5: return -x;
    case 6: return y;
    default: return -y;
    }
}
} // namespace

float Mathf::PerlinNoise(float xf, float yf) {
    double x = xf, y = yf;
    double fx = std::floor(x), fy = std::floor(y);
    // Floor plus mask repeats the pattern every 256 units, also below zero: -0.25 lies in cell -1,
    // which maps to 255, at offset 0.75.
    int xi = static_cast<int>(static_cast<int64_t>(fx) & 255);
    int yi = static_cast<int>(static_cast<int64_t>(fy) & 255);
    x -= fx;
    y -= fy;
    double u = Fade(x), v = Fade(y);
    // Corner hashes: the first letter is the x side, the second the y side, with b one cell
    // further.
    int aa = Perm(Perm(xi) + yi), ab = Perm(Perm(xi) + yi + 1);
    int ba = Perm(Perm(xi + 1) + yi), bb = Perm(Perm(xi + 1) + yi + 1);
    double l0 = Grad(aa, x, y) + u * (Grad(ba, x - 1, y) - Grad(aa, x, y));
    double l1 = Grad(ab, x, y - 1) + u * (Grad(bb, x - 1, y - 1) - Grad(ab, x, y - 1));
    double n = l0 + v * (l1 - l0); // about -1..1
    return static_cast<float>(std::clamp(0.5 + 0.5 * n, 0.0, 1.0));
}

int Mathf::NextPowerOfTwo(int v) {
    if (v <= 0) return 0;
    if (v > (1 << 30)) return 1 << 30;
    // Subtracting one first keeps exact powers: 8 becomes 7, fills to 7, returns 8; 9 becomes 8,
    // fills to 15, returns 16.
    uint32_t u = static_cast<uint32_t>(v) - 1;
    u |= u >> 1; u |= u >> 2; u |= u >> 4; u |= u >> 8; u |= u >> 16;
    return static_cast<int>(u + 1);
}

int Mathf::ClosestPowerOfTwo(int v) {
    if (v <= 0) return 0;
    int next = NextPowerOfTwo(v);
    if (next < v) return next; // beyond 2^30
    int prev = next >> 1;
    if (prev == 0) return next;
    // For 5 the distances are 3 and 1, giving 4; for 6 they are 2 and 2, giving 8.
    return (next - v) <= (v - prev) ? next : prev;
}

} // namespace eng
