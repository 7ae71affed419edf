/*
 * Copies paint schemes and turns them into a comma-separated text and back. Loading reads every
 * field into local values and assigns them only after the last check, which is why a refused text
 * changes nothing. The static hex helpers convert each colour to eight digits and back.
 */
#include "career/PlaneColorSetup.h"

#include <algorithm>

#include "career/CareerText.h"

void PlaneColorSetup::CopyFrom(const PlaneColorSetup& source) {
    texAid = source.texAid;
    texBid = source.texBid;
    // The list is sized to six first, so a seventh decal of the source is dropped.
    decals.assign(6, Decal{});
    for (size_t i = 0; i < decals.size() && i < source.decals.size(); ++i) decals[i].CopyFrom(source.decals[i]);
    colors = source.colors;
}

std::string PlaneColorSetup::GetSaveString() const {
    // With texture ids 2 and 5, one decal 7 and no colours the text is "2,5,1,7,0,".
    std::string s = std::to_string(texAid) + "," + std::to_string(texBid) + "," + std::to_string(decals.size()) + ",";
    for (const Decal& d : decals) s += std::to_string(d.id) + ",";
    s += std::to_string(colors.size()) + ",";
    for (const eng::Color& c : colors) s += RGBA2Hex(c.r, c.g, c.b, c.a) + ",";
    return s;
}

bool PlaneColorSetup::LoadFromString(std::string_view text) {
    careertext::Fields f(careertext::Split(text, ','));
    // The fields are read in the order GetSaveString writes them, so both must change together.
    const int32_t a = f.Int();
    const int32_t b = f.Int(0, kMaxMask);
    const int32_t d = f.Count(1);
    // Checked before the list is sized, so a damaged count cannot cause a huge allocation.
    if (d > kMaxEntries) f.Fail();
    std::vector<Decal> ds(static_cast<size_t>(f.ok() ? d : 0));
    for (Decal& x : ds) x.id = f.Int();
    const int32_t c = f.Count(1);
    if (c > kMaxEntries) f.Fail();
    std::vector<eng::Color> cs;
    for (int32_t i = 0; f.ok() && i < c; ++i) cs.push_back(Hex2RGBA(f.Text()));
    if (!f.ok()) return false;
    texAid = a;
    texBid = b;
    // A count of 0 leaves a list as it was.
    if (d > 0) decals = std::move(ds);
    if (c > 0) colors = std::move(cs);
    return true;
}

char PlaneColorSetup::GetHex(int digit) { return "0123456789ABCDEF"[std::clamp(digit, 0, 15)]; }

int PlaneColorSetup::HexToInt(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

std::string PlaneColorSetup::RGBA2Hex(float r, float g, float b, float a) {
    std::string s;
    for (float ch : {r, g, b, a}) {
        // Channels outside 0-1 have no text form; they are written as their nearest end.
        const float x = ch >= 0.0f ? std::min(ch, 1.0f) : 0.0f;
        // The fraction is cut: 0.5 becomes 127, written as 7 and 15, "7F", and reads back as about
        // 0.498.
        const int v = static_cast<int>(x * 255.0f);
        s += GetHex(v / 16);
        s += GetHex(v % 16);
    }
    return s;
}

eng::Color PlaneColorSetup::Hex2RGBA(std::string_view hex) {
    auto digit = [hex](size_t i) { return i < hex.size() ? HexToInt(hex[i]) : 0; };
    auto channel = [&digit](size_t i) { return static_cast<float>(digit(i) * 16 + digit(i + 1)) / 255.0f; };
    return {channel(0), channel(2), channel(4), channel(6)};
}
