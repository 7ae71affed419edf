// A position as 8 base-62 digits: x and z at 0.01 over -1000 … 1383.27, y in whole units 0 … 3843.
#pragma once
#include <string>
#include <string_view>

#include "engine/math/Vector3.h"

class Vector3Save {
public:
    static inline const std::string map = "0123456789AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz";
    static std::string Vector3ToString(eng::Vector3 vec);
    /// Reads 8 digits; a shorter text reads the missing digits as 0.
    static eng::Vector3 StringToVector3(std::string_view str);
    /// Digits an int holds whole (62^5 < 2^31).
    static constexpr size_t kMaxDigits = 5;
    /// Exactly m digits, most significant first; higher digits are dropped; a negative n reads as 0.
    static std::string IntToBase62(int n, int m);
    /// The last kMaxDigits digits of the text (higher ones are dropped, as IntToBase62 drops them);
    /// a character outside the map counts as -1.
    static int Base62ToInt(std::string_view str);
};
