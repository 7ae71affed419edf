// Cultures by name ("de-DE"): number separators and culture-aware case mapping (ICU).
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class Culture {
public:
    /// The invariant culture: "." decimal, "," groups, "-" minus, invariant case mapping.
    static const Culture& Invariant();
    /// The culture of a name such as "de-DE" or "tr-TR"; none when the name is not well formed or
    /// names a language ICU does not know.
    static std::optional<Culture> FromName(std::string_view name);
    /// The device's culture, read once from LC_ALL, LC_NUMERIC or LANG ("C"/"POSIX": invariant).
    static const Culture& Current();
    static void SetCurrent(const Culture& culture);
    /// Maps a POSIX locale ("de_DE.UTF-8@euro") to a culture name ("de-DE"); "" for C/POSIX/empty.
    static std::string NameFromPosixLocale(std::string_view locale);

    /// The name it was made from ("" for the invariant culture).
    const std::string& name() const { return name_; }
    const std::string& decimalSeparator() const { return decimal_; }
    const std::string& groupSeparator() const { return group_; }
    const std::string& negativeSign() const { return minus_; }
    const std::string& positiveSign() const { return plus_; }
    const std::string& currencySymbol() const { return currency_; }
    bool isInvariant() const { return name_.empty(); }

    /// Upper and lower case by this culture's rules ("i" upper-cases to "İ" in tr-TR).
    std::string ToUpper(std::string_view text) const;
    std::string ToLower(std::string_view text) const;

    bool operator==(const Culture& o) const { return name_ == o.name_; }

private:
    Culture() = default;
    std::string name_;
    std::string icuId_;  // ICU locale id; "" = root
    std::string decimal_ = ".", group_ = ",", minus_ = "-", plus_ = "+", currency_ = "\u00A4";
};

}  // namespace eng
