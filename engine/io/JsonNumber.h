// Numbers read from outside JSON (scenes, templates, action maps, saves) into C++ number types.
// A value that is not finite, or that the target type cannot hold, is refused rather than converted:
// a float-to-integer conversion out of range is undefined.
#pragma once
#include <cstdint>
#include <limits>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <type_traits>

namespace eng {

class JsonNumber {
public:
    /// A whole number within lo..hi (a fraction is cut toward zero); none for anything else.
    static std::optional<long long> Whole(const nlohmann::json& j, long long lo, long long hi);
    /// A finite number within -limit..limit; none for anything else.
    static std::optional<double> Finite(const nlohmann::json& j, double limit = std::numeric_limits<double>::max());

    /// The number as T (an integer, enumeration or floating-point type), or none.
    template <class T>
    static std::optional<T> As(const nlohmann::json& j) {
        if constexpr (std::is_enum_v<T>) {
            using U = std::underlying_type_t<T>;
            if (auto v = As<U>(j)) return static_cast<T>(*v);
            return std::nullopt;
        } else if constexpr (std::is_integral_v<T>) {
            static_assert(sizeof(T) <= sizeof(long long) && !std::is_same_v<T, unsigned long long> &&
                              !std::is_same_v<T, unsigned long>,
                          "64-bit unsigned fields are not read from JSON");
            if (auto v = Whole(j, static_cast<long long>(std::numeric_limits<T>::min()),
                               static_cast<long long>(std::numeric_limits<T>::max())))
                return static_cast<T>(*v);
            return std::nullopt;
        } else {
            static_assert(std::is_floating_point_v<T>);
            if (auto v = Finite(j, static_cast<double>(std::numeric_limits<T>::max()))) return static_cast<T>(*v);
            return std::nullopt;
        }
    }

    /// The member `key` of an object as T, or `def` when it is missing; a member that is there but is
    /// no number T can hold is logged (with `where`) and reads as `def` too.
    template <class T>
    static T Member(const nlohmann::json& obj, const char* key, T def, const std::string& where) {
        const nlohmann::json* v = Find(obj, key);
        if (!v) return def;
        if (auto n = As<T>(*v)) return *n;
        Refused(*v, key, where);
        return def;
    }

    /// Why a value was refused, for the log: "7e+70 is not a number the field can hold".
    static std::string Describe(const nlohmann::json& j);

private:
    static const nlohmann::json* Find(const nlohmann::json& obj, const char* key);
    static void Refused(const nlohmann::json& j, const char* key, const std::string& where);
};

}  // namespace eng
