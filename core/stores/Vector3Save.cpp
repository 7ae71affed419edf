/*
 * Turns a position into a fixed-width text and back. Each axis is scaled, pinned to what its
 * digits can hold and written through IntToBase62 as x, y, z with 3, 2 and 3 digits; reading cuts
 * the text at the same places, so both directions must change together.
 */
#include "core/stores/Vector3Save.h"

#include <algorithm>

namespace {
// NaN pins to the low end instead of reaching an undefined float-to-int conversion.
int Pin(float v, float hi) { return v >= 0 ? static_cast<int>(std::min(v, hi)) : 0; }
}  // namespace

std::string Vector3Save::IntToBase62(int n, int m) {
    std::string s;
    n = std::max(n, 0);
    for (int i = 0; i < m; ++i) {
        s.insert(s.begin(), map[static_cast<size_t>(n % 62)]);
        n /= 62;
    }
    return s;
}

int Vector3Save::Base62ToInt(std::string_view str) {
    if (str.size() > kMaxDigits) str.remove_prefix(str.size() - kMaxDigits);
    int v = 0, p = 1;
    for (size_t i = str.size(); i-- > 0;) {
        const size_t pos = map.find(str[i]);
        v += (pos == std::string::npos ? -1 : static_cast<int>(pos)) * p;
        p *= 62;
    }
    return v;
}

std::string Vector3Save::Vector3ToString(eng::Vector3 vec) {
    // The limits are 62^3 - 1 and 62^2 - 1; a larger number would lose its top digit and wrap.
    // Example: x = 0 gives 100000, written "I0X".
    const int x = Pin((vec.x + 1000.0f) * 100.0f, 238327.0f);
    const int y = Pin(vec.y, 3843.0f);
    const int z = Pin((vec.z + 1000.0f) * 100.0f, 238327.0f);
    return IntToBase62(x, 3) + IntToBase62(y, 2) + IntToBase62(z, 3);
}

eng::Vector3 Vector3Save::StringToVector3(std::string_view str) {
    // substr throws when its start lies past the end, so a short text yields an empty part
    // instead.
    auto part = [&](size_t at, size_t n) { return at < str.size() ? str.substr(at, n) : std::string_view(); };
    return {Base62ToInt(part(0, 3)) / 100.0f - 1000.0f, static_cast<float>(Base62ToInt(part(3, 2))),
            Base62ToInt(part(5, 3)) / 100.0f - 1000.0f};
}
