/*
 * Keeps one shared generator state and turns its raw 32-bit output into floats, integers, points,
 * rotations and colours. Seeding or restoring replaces the state, Next() advances it, and the
 * shaped draws reach Next() directly or through value(). Because the state is shared, an extra
 * draw or a changed order of draws shifts the results that follow for the same seed.
 */
#include "engine/math/Random.h"

#include <chrono>

namespace eng {

namespace {
constexpr float kTwoPi = 6.28318530717958647692f;

// Cannot yield an all-zero state: seed 0 gives s0 = 0 but s1 = 1. Being constexpr lets it fill
// state_ at compile time.
constexpr RandomState Seeded(int seed) {
    RandomState s;
    s.s0 = static_cast<uint32_t>(seed);
    s.s1 = s.s0 * 1812433253u + 1u;
    s.s2 = s.s1 * 1812433253u + 1u;
    s.s3 = s.s2 * 1812433253u + 1u;
    return s;
}
} // namespace

// constinit makes the state ready before dynamic initialisation, so other static initialisers can
// draw.
constinit RandomState Random::state_ = Seeded(0);

void Random::InitState(int seed) { state_ = Seeded(seed); }

void Random::SeedFromClock() {
    const uint64_t t = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
                       static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // Folds the high half of t into the low half so both halves affect the 32-bit seed.
    InitState(static_cast<int>(static_cast<uint32_t>(t ^ (t >> 32))));
}

void Random::SetState(const RandomState& s) {
    if (s.s0 == 0 && s.s1 == 0 && s.s2 == 0 && s.s3 == 0) state_ = Seeded(0);
    else state_ = s;
}

uint32_t Random::Next() {
    // Must be read before the words shift down, since the next line overwrites s0.
    uint32_t t = state_.s0 ^ (state_.s0 << 11);
    state_.s0 = state_.s1;
    state_.s1 = state_.s2;
    state_.s2 = state_.s3;
    state_.s3 = state_.s3 ^ (state_.s3 >> 19) ^ t ^ (t >> 8);
    return state_.s3;
}

// The mask keeps 23 bits, which a float holds exactly; the largest, 8388607, divides to exactly 1.
float Random::value() { return static_cast<float>(Next() & 0x7FFFFFu) / 8388607.0f; }

float Random::Range(float a, float b) {
    float r = a + (b - a) * value();
    return Mathf::Clamp(r, std::min(a, b), std::max(a, b));
}

int Random::Range(int a, int b) {
    if (a == b) return a;
    if (a < b) {
        // The 64-bit difference keeps wide ranges from overflowing int. Range(3, 7) has span 4, so
        // a draw of 10 gives 3 + 2 = 5.
        uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(b) - a);
        return static_cast<int>(static_cast<int64_t>(a) + Next() % span);
    }
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(a) - b);
    return static_cast<int>(static_cast<int64_t>(a) - Next() % span);
}

Vector2 Random::insideUnitCircle() {
    float angle = kTwoPi * value();
    // The square root spreads points evenly by area: a draw of 0.25 gives r = 0.5, and that inner
    // disc is a quarter of the circle.
    float r = std::sqrt(value());
    return {r * std::cos(angle), r * std::sin(angle)};
}

Vector3 Random::onUnitSphere() {
    float z = 2.0f * value() - 1.0f;
    float angle = kTwoPi * value();
    // max() keeps rounding from passing a negative number to sqrt when z is near 1 or -1.
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

Vector3 Random::insideUnitSphere() {
    Vector3 d = onUnitSphere();
    // Volume grows with the cube of the radius, so a draw of 0.125 gives radius 0.5.
    return d * std::cbrt(value());
}

Quaternion Random::rotation() {
    float u1 = value(), u2 = value(), u3 = value();
    // a * a + b * b = 1, which makes the quaternion unit length without normalizing.
    float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    return {a * std::sin(kTwoPi * u2), a * std::cos(kTwoPi * u2), b * std::sin(kTwoPi * u3), b * std::cos(kTwoPi * u3)};
}

Color Random::ColorHSV(float hueMin, float hueMax, float satMin, float satMax, float valMin, float valMax,
                       float alphaMin, float alphaMax) {
    float h = Mathf::LerpUnclamped(hueMin, hueMax, value());
    float s = Mathf::LerpUnclamped(satMin, satMax, value());
    float v = Mathf::LerpUnclamped(valMin, valMax, value());
    float a = Mathf::LerpUnclamped(alphaMin, alphaMax, value());
    Color c = Color::HSVToRGB(h, s, v, true);
    c.a = a;
    return c;
}

} // namespace eng
