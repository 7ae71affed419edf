// A custom paint scheme of an owned aircraft: its pattern and mask textures, its decal slots and the
// colours of the mask's channels, with the compact text the owned-plane save embeds.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

class Decal {
public:
    /// The decal image of the slot; 0 for none.
    int32_t id = 0;
    void CopyFrom(const Decal& source) { id = source.id; }
};

class PlaneColorSetup {
public:
    /// Pixel size the scheme is rendered at; 0 for the paint service's default. Not saved.
    int32_t texSize = 0;
    int32_t texAid = 0;
    /// The scheme mask, 0-63.
    int32_t texBid = 0;
    std::vector<Decal> decals;
    /// The scheme's colours; an empty list is a scheme without colours.
    std::vector<eng::Color> colors;

    static constexpr int32_t kMaxMask = 63;
    /// More slots than any scheme has; a longer list in a text is damage.
    static constexpr int32_t kMaxEntries = 64;

    /// Both texture ids, six decals (0 where the source has none) and a copy of the colours; not the size.
    void CopyFrom(const PlaneColorSetup& source);
    /// "texAid,texBid,D,ids…,C,RRGGBBAA…," with a comma after every field.
    std::string GetSaveString() const;
    /// Reads a save text; false (the record unchanged) when it is not one: a field that is no whole
    /// number, a mask outside 0-63, or a count larger than the fields that follow.
    bool LoadFromString(std::string_view text);

    static std::string RGBA2Hex(float r, float g, float b, float a);
    /// Eight hex digits; a shorter text reads its missing digits as 0, a longer one is cut.
    static eng::Color Hex2RGBA(std::string_view hex);
    static char GetHex(int digit);
    /// 0-15 for "0"-"9" and "A"-"F"; 0 for anything else, lower-case letters included.
    static int HexToInt(char c);
};
