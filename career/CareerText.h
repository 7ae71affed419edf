// Strict readers for the career's stored texts: a number is whole decimal digits with an optional
// leading minus, nothing else, and fits its type. Anything else is damage.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace careertext {

/// The pieces between separators, the empty piece after a trailing separator included.
std::vector<std::string_view> Split(std::string_view text, char sep);

bool ParseInt(std::string_view s, int32_t& out);
bool ParseInt64(std::string_view s, int64_t& out);
bool ParseUInt(std::string_view s, uint32_t& out);

/// Walks a split text field by field; the first failed read makes it bad for good.
class Fields {
public:
    /// Every field is followed by its separator, so an empty last piece ends the text and is no field.
    explicit Fields(std::vector<std::string_view> f) : f_(std::move(f)) {
        if (!f_.empty() && f_.back().empty()) f_.pop_back();
    }
    bool ok() const { return ok_; }
    size_t left() const { return pos_ < f_.size() ? f_.size() - pos_ : 0; }
    size_t pos() const { return pos_; }
    /// The next field as it stands; empty and bad when none is left.
    std::string_view Text();
    int32_t Int();
    /// An integer within [lo, hi]; bad otherwise.
    int32_t Int(int32_t lo, int32_t hi);
    int64_t Int64();
    uint32_t UInt();
    /// A count of entries of `width` fields each that must all still be there.
    int32_t Count(size_t width);
    void Skip(size_t n);
    void Fail() { ok_ = false; }

private:
    std::vector<std::string_view> f_;
    size_t pos_ = 0;
    bool ok_ = true;
};

}  // namespace careertext
