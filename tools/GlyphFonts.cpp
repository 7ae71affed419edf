// Writes the controller glyph fonts (TrueType) into resources/INPUT/GlyphFonts/: one font per gamepad
// family, one glyph per character that the controller-glyph tables use. Each glyph is drawn from
// simple outlines (rings, rounded boxes, a cross-shaped pad) with a stroked label inside.
//
//   tool_GlyphFonts [output folder]
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

// Turns small tables of characters, shapes and labels into complete TrueType files, byte by byte.
// For each family, main calls BuildFont, which sorts the entries, has Make draw each one as
// polygons, packs them with GlyphData and surrounds them with the tables a font needs; Write then
// stores the bytes. The direction of an outline decides whether it is ink or a gap, so shapes
// enter a Glyph through Fill and Hole, which set it. Curves are runs of short straight edges.
// Glyph numbers follow the sorted order, and the checksum over the whole font is patched in last.
struct Pt {
    double x, y;
};
using Poly = std::vector<Pt>;

constexpr double kPi = 3.14159265358979323846;
constexpr int kEm = 1000;
constexpr int kAscent = 800, kDescent = 200;
// The middle of the em: half of 1000 across, and halfway between -200 and 800 upwards.
constexpr double kCx = 500, kCy = 300;  // glyph centre

// The shoelace sum, positive for a counterclockwise outline with y up. The unit square (0,0),
// (1,0), (1,1), (0,1) adds up to 2 and gives 1. The modulo joins the last point to the first, so
// outlines do not repeat their start.
double Area(const Poly& p) {
    double a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Pt& u = p[i];
        const Pt& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return a / 2;
}

/// TrueType fills clockwise outlines (y up); holes run the other way.
Poly Clockwise(Poly p) {
    if (Area(p) > 0) std::reverse(p.begin(), p.end());
    return p;
}
// Inside a ring the clockwise outer outline counts -1 and this one +1. The sum of 0 leaves the
// middle empty, and a label filled there brings it back to -1, which is ink.
Poly CounterClockwise(Poly p) {
    if (Area(p) < 0) std::reverse(p.begin(), p.end());
    return p;
}

// Counterclockwise, n points without a repeated first one. With 48 edges and a radius of 430 the
// flat sides stray less than one unit from the true circle.
Poly Circle(double cx, double cy, double r, int n = 48) {
    Poly p;
    for (int i = 0; i < n; ++i) {
        double a = 2 * kPi * i / n;
        p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return p;
}

Poly RoundRect(double cx, double cy, double w, double h, double r, int seg = 8) {
    // A radius above half the shorter side would make the corner arcs cross. At exactly half, as
    // in the pill (height 420, radius 210), the ends become half circles.
    r = std::min({r, w / 2, h / 2});
    Poly p;
    const double x0 = cx - w / 2 + r, x1 = cx + w / 2 - r, y0 = cy - h / 2 + r, y1 = cy + h / 2 - r;
    // Arc centres counterclockwise from the bottom right, matching the angles below: corner 0
    // sweeps from -90 to 0 degrees, corner 1 from 0 to 90, and so on. Another order would twist
    // the outline.
    const Pt corners[4] = {{x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= seg; ++i) {
            // Both ends of each quarter turn are included, so a side with no straight part yields
            // the same point twice; GlyphData drops the second.
            double a = -kPi / 2 + (c * kPi / 2) + (kPi / 2) * i / seg;
            p.push_back({corners[c].x + r * std::cos(a), corners[c].y + r * std::sin(a)});
        }
    return p;
}

/// A plus sign of arm width `arm` and total size `size`, inset by `inset`.
Poly Plus(double cx, double cy, double size, double arm, double inset = 0) {
    // The inset moves each edge inwards by the same amount, so outer and inner plus leave an even
    // wall. With size 880, arm 320 and inset 60, the half sizes go from 440 and 160 to 380 and
    // 100.
    const double s = size / 2 - inset, a = arm / 2 - inset;
    return {{cx - a, cy - s}, {cx + a, cy - s}, {cx + a, cy - a}, {cx + s, cy - a}, {cx + s, cy + a}, {cx + a, cy + a},
            {cx + a, cy + s}, {cx - a, cy + s}, {cx - a, cy + a}, {cx - s, cy + a}, {cx - s, cy - a}, {cx - a, cy - a}};
}

// Contours may overlap: all filled ones run the same way, so crossing strokes add up instead of
// cancelling each other.
struct Glyph {
    std::vector<Poly> contours;
    void Fill(const Poly& p) { contours.push_back(Clockwise(p)); }
    void Hole(const Poly& p) { contours.push_back(CounterClockwise(p)); }
    void Ring(const Poly& outer, const Poly& inner) {
        Fill(outer);
        Hole(inner);
    }
    /// A straight stroke with square caps.
    void Stroke(Pt a, Pt b, double w) {
        double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        // A stroke without length has no direction, and the division below would fail.
        if (len < 1e-9) return;
        dx /= len;
        dy /= len;
        const double h = w / 2;
        // Both ends are pushed out by half the width, so two strokes that meet at a corner cover
        // it without a notch.
        a = {a.x - dx * h, a.y - dy * h};
        b = {b.x + dx * h, b.y + dy * h};
        // (-dy, dx) is the direction turned left by 90 degrees; the four corners lie half a width
        // to either side of the line.
        Fill({{a.x - dy * h, a.y + dx * h}, {b.x - dy * h, b.y + dx * h}, {b.x + dy * h, b.y - dx * h}, {a.x + dy * h, a.y - dx * h}});
    }
};

// Label strokes on a 4 x 6 cell (x right, y up).
using Strokes = std::vector<std::pair<Pt, Pt>>;
// Built on the first call and kept for the rest of the run, so iterators and references into it
// stay valid. Some keys stand for pictures, not for the character itself.
const std::map<char, Strokes>& Letters() {
    static const std::map<char, Strokes> m = {
        {'A', {{{0, 0}, {2, 6}}, {{2, 6}, {4, 0}}, {{1, 2.5}, {3, 2.5}}}},
        {'B', {{{0, 0}, {0, 6}}, {{0, 6}, {3, 6}}, {{3, 6}, {4, 5}}, {{4, 5}, {4, 4}}, {{4, 4}, {3, 3}}, {{0, 3}, {3, 3}},
               {{3, 3}, {4, 2}}, {{4, 2}, {4, 1}}, {{4, 1}, {3, 0}}, {{3, 0}, {0, 0}}}},
        {'X', {{{0, 0}, {4, 6}}, {{0, 6}, {4, 0}}}},
        {'Y', {{{0, 6}, {2, 3}}, {{4, 6}, {2, 3}}, {{2, 3}, {2, 0}}}},
        {'L', {{{0, 6}, {0, 0}}, {{0, 0}, {4, 0}}}},
        {'R', {{{0, 0}, {0, 6}}, {{0, 6}, {3, 6}}, {{3, 6}, {4, 5}}, {{4, 5}, {4, 4}}, {{4, 4}, {3, 3}}, {{3, 3}, {0, 3}},
               {{2, 3}, {4, 0}}}},
        {'T', {{{0, 6}, {4, 6}}, {{2, 6}, {2, 0}}}},
        {'S', {{{4, 6}, {0, 6}}, {{0, 6}, {0, 3}}, {{0, 3}, {4, 3}}, {{4, 3}, {4, 0}}, {{4, 0}, {0, 0}}}},
        {'Z', {{{0, 6}, {4, 6}}, {{4, 6}, {0, 0}}, {{0, 0}, {4, 0}}}},
        {'P', {{{0, 0}, {0, 6}}, {{0, 6}, {4, 6}}, {{4, 6}, {4, 3}}, {{4, 3}, {0, 3}}}},
        {'1', {{{1, 5}, {2, 6}}, {{2, 6}, {2, 0}}, {{1, 0}, {3, 0}}}},
        {'2', {{{0, 6}, {4, 6}}, {{4, 6}, {4, 3}}, {{4, 3}, {0, 3}}, {{0, 3}, {0, 0}}, {{0, 0}, {4, 0}}}},
        {'3', {{{0, 6}, {4, 6}}, {{4, 6}, {4, 0}}, {{4, 0}, {0, 0}}, {{1, 3}, {4, 3}}}},
        {'-', {{{0, 3}, {4, 3}}}},
        {'+', {{{0, 3}, {4, 3}}, {{2, 1}, {2, 5}}}},
        {'<', {{{4, 6}, {0, 3}}, {{0, 3}, {4, 0}}}},
        {'~', {{{0, 1}, {4, 1}}, {{0, 3}, {4, 3}}, {{0, 5}, {4, 5}}}},  // menu lines
        {'[', {{{0, 1}, {4, 1}}, {{4, 1}, {4, 5}}, {{4, 5}, {0, 5}}, {{0, 5}, {0, 1}}}},  // square
        {'^', {{{0, 1}, {4, 1}}, {{4, 1}, {2, 5}}, {{2, 5}, {0, 1}}}},                    // triangle
        {'h', {{{0, 3}, {2, 5.5}}, {{2, 5.5}, {4, 3}}, {{0.7, 3.4}, {0.7, 0.5}}, {{0.7, 0.5}, {3.3, 0.5}},
               {{3.3, 0.5}, {3.3, 3.4}}}},  // home
    };
    return m;
}

/// Draws a label centred at (cx, cy) with letters `h` units tall. Special tokens: 'o' a small ring,
/// '*' a disc, '.' a dot.
void Label(Glyph& g, const std::string& text, double cx, double cy, double h) {
    // For h = 380 a cell unit is 63.3, the stroke 60.8 wide and the step to the next letter 367.3,
    // of which 114 is the gap.
    const double unit = h / 6, w = h * 0.16, adv = unit * 4 + h * 0.3;
    // The last letter has no gap after it, so one is taken off before centring. Two letters at h =
    // 380 span 620.7 and start 310.3 left of cx.
    const double total = adv * static_cast<double>(text.size()) - h * 0.3;
    double x = cx - total / 2;
    for (char c : text) {
        // The special tokens are tested before the letter table and are centred on the cell, two
        // units from its left edge.
        if (c == 'o') {
            g.Ring(Circle(x + 2 * unit, cy, 2.4 * unit), Circle(x + 2 * unit, cy, 2.4 * unit - w));
        } else if (c == '*') {
            g.Fill(Circle(x + 2 * unit, cy, 2.6 * unit));
        } else if (c == '.') {
            // A character that is in no table draws nothing, yet x still moves on, so it leaves a
            // blank of one letter.
            g.Fill(Circle(x + 2 * unit, cy, 1.2 * unit));
        } else if (auto it = Letters().find(c); it != Letters().end()) {
            for (auto& [a, b] : it->second)
                g.Stroke({x + a.x * unit, cy - h / 2 + a.y * unit}, {x + b.x * unit, cy - h / 2 + b.y * unit}, w);
        }
        x += adv;
    }
}

enum class Shape { Button, Stick, Shoulder, Trigger, Pill, PadUp, PadRight, PadDown, PadLeft, PadAll, Box };

Glyph Make(Shape s, const std::string& label) {
    Glyph g;
    // Outer radius and wall thickness. A ring of 430 around the centre spans 70 to 930 across and
    // -130 to 730 upwards, inside the em.
    const double R = 430, t = 60;
    switch (s) {
        case Shape::Button:
            g.Ring(Circle(kCx, kCy, R), Circle(kCx, kCy, R - t));
            Label(g, label, kCx, kCy, 380);
            break;
        case Shape::Stick:
            g.Ring(Circle(kCx, kCy, R), Circle(kCx, kCy, R - t));
            // A second, thinner ring from radius 310 down to 260 sets a stick apart from a button,
            // and leaves less room for the label.
            g.Ring(Circle(kCx, kCy, R - 2 * t), Circle(kCx, kCy, R - 3 * t + 10));
            Label(g, label, kCx, kCy, 240);
            break;
        case Shape::Shoulder:
            // The inner corner radius is the outer one less the wall, 140 - 60 = 80, which keeps
            // the wall even around the corners. Trigger and pill do the same.
            g.Ring(RoundRect(kCx, kCy, 900, 460, 140), RoundRect(kCx, kCy, 900 - 2 * t, 460 - 2 * t, 80));
            Label(g, label, kCx, kCy, 260);
            break;
        case Shape::Trigger:
            g.Ring(RoundRect(kCx, kCy, 620, 880, 260), RoundRect(kCx, kCy, 620 - 2 * t, 880 - 2 * t, 200));
            // y points up, so the label sits 60 units below the centre.
            Label(g, label, kCx, kCy - 60, 260);
            break;
        case Shape::Pill:
            g.Ring(RoundRect(kCx, kCy, 880, 420, 210), RoundRect(kCx, kCy, 880 - 2 * t, 420 - 2 * t, 150));
            Label(g, label, kCx, kCy, 220);
            break;
        case Shape::Box:
            g.Ring(RoundRect(kCx, kCy, 820, 820, 120), RoundRect(kCx, kCy, 820 - 2 * t, 820 - 2 * t, 70));
            Label(g, label, kCx, kCy, 300);
            break;
        // The five pad shapes share this branch and differ only in their arrows; the label is not
        // drawn.
        default: {
            g.Ring(Plus(kCx, kCy, 880, 320), Plus(kCx, kCy, 880, 320, t));
            const double a = 100, o = 290;  // the pressed arm gets a filled arrow
            auto arrow = [&](double dx, double dy) {
                // (dx, dy) is a unit direction along one axis. For up, the centre is (500, 590),
                // the tip (500, 690) and the base corners (400, 530) and (600, 530). Fill sets the
                // direction of the outline, so one formula serves all four arms.
                const double px = kCx + dx * o, py = kCy + dy * o;
                g.Fill({{px + dx * a, py + dy * a}, {px - dy * a - dx * a * 0.6, py + dx * a - dy * a * 0.6},
                        {px + dy * a - dx * a * 0.6, py - dx * a - dy * a * 0.6}});
            };
            if (s == Shape::PadUp || s == Shape::PadAll) arrow(0, 1);
            if (s == Shape::PadRight || s == Shape::PadAll) arrow(1, 0);
            if (s == Shape::PadDown || s == Shape::PadAll) arrow(0, -1);
            if (s == Shape::PadLeft || s == Shape::PadAll) arrow(-1, 0);
            break;
        }
    }
    return g;
}

// The character that selects the glyph, its outline and the text inside. The label is a bare
// pointer and is not copied, so it must outlive the table; string literals do.
struct GlyphDef {
    char16_t c;
    Shape shape;
    const char* label;
};

// ---- TrueType writer ----

class Buf {
public:
    // TrueType stores numbers with the high byte first, so the writers split values by shifting
    // and do not depend on the machine's byte order: 0x00010000 becomes 00 01 00 00.
    std::vector<uint8_t> b;
    void U8(uint8_t v) { b.push_back(v); }
    void U16(uint16_t v) { U8(v >> 8); U8(v & 0xFF); }
    void I16(int16_t v) { U16(static_cast<uint16_t>(v)); }
    void U32(uint32_t v) { U16(v >> 16); U16(v & 0xFFFF); }
    void Zeros(size_t n) { b.insert(b.end(), n, 0); }
    void Tag(const char* t) { for (int i = 0; i < 4; ++i) U8(static_cast<uint8_t>(t[i])); }
    void Pad4() { while (b.size() % 4) U8(0); }
    void Append(const Buf& o) { b.insert(b.end(), o.b.begin(), o.b.end()); }
    // Overwrites four bytes that are already there and does not grow the buffer, so at + 3 must
    // lie inside it.
    void Put32(size_t at, uint32_t v) {
        b[at] = v >> 24; b[at + 1] = (v >> 16) & 0xFF; b[at + 2] = (v >> 8) & 0xFF; b[at + 3] = v & 0xFF;
    }
};

// Adds the data up as 32-bit words, high byte first, wrapping on overflow. A short tail counts as
// if filled with zeros, so a table has the same sum before and after padding: 01 02 03 04 05 gives
// 0x01020304 + 0x05000000 = 0x06020304.
uint32_t CheckSum(const std::vector<uint8_t>& d) {
    uint32_t s = 0;
    for (size_t i = 0; i < d.size(); i += 4) {
        uint32_t w = 0;
        for (size_t k = 0; k < 4; ++k) w = (w << 8) | (i + k < d.size() ? d[i + k] : 0);
        s += w;
    }
    return s;
}

// Extremes in whole font units, taken from the rounded points that are really written.
struct Box {
    int xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

/// One simple glyph; all points on the curve (polygons).
Buf GlyphData(const Glyph& g, Box& box, int& points) {
    Buf out;
    // An empty glyph takes no bytes at all. Box and points then stay as the caller set them, so
    // the caller must not read a real extent from them.
    if (g.contours.empty()) return out;
    std::vector<std::vector<std::pair<int, int>>> cs;
    // Starts inside out, with limits beyond any 16-bit coordinate, so the first point replaces all
    // four.
    box = {1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
    points = 0;
    for (auto& c : g.contours) {
        std::vector<std::pair<int, int>> pts;
        for (auto& p : c) {
            int x = static_cast<int>(std::lround(p.x)), y = static_cast<int>(std::lround(p.y));
            // Rounding to whole units can bring neighbours together; a repeated point would only
            // be an edge of no length. Points are therefore counted after this step.
            if (!pts.empty() && pts.back() == std::make_pair(x, y)) continue;
            pts.emplace_back(x, y);
            box.xMin = std::min(box.xMin, x); box.yMin = std::min(box.yMin, y);
            box.xMax = std::max(box.xMax, x); box.yMax = std::max(box.yMax, y);
        }
        points += static_cast<int>(pts.size());
        cs.push_back(std::move(pts));
    }
    out.I16(static_cast<int16_t>(cs.size()));
    out.I16(box.xMin); out.I16(box.yMin); out.I16(box.xMax); out.I16(box.yMax);
    // Each contour is described by the index of its last point, counted through the whole glyph.
    // Starting at -1, contours of 4 and 3 points end at 3 and 6.
    int end = -1;
    for (auto& c : cs) {
        end += static_cast<int>(c.size());
        out.U16(static_cast<uint16_t>(end));
    }
    out.U16(0);  // no instructions
    for (auto& c : cs)
        for (size_t i = 0; i < c.size(); ++i) out.U8(0x01);  // on curve, 16-bit deltas
    // Coordinates are stored as steps from the previous point, beginning at (0, 0). px and py
    // carry on from one contour to the next and must not be reset; all x steps come before the
    // first y step.
    int px = 0, py = 0;
    for (auto& c : cs)
        for (auto& [x, y] : c) { out.I16(static_cast<int16_t>(x - px)); px = x; }
    for (auto& c : cs)
        for (auto& [x, y] : c) { out.I16(static_cast<int16_t>(y - py)); py = y; }
    while (out.b.size() % 4) out.U8(0);
    return out;
}

// Adds one 12-byte record for Windows, Unicode, US English, and its text as two bytes per
// character. The offset is the size of the string area before the text is added, so the record has
// to be written before Append.
void NameRecord(Buf& recs, Buf& strings, uint16_t id, const std::string& s) {
    Buf str;
    for (char c : s) str.U16(static_cast<uint8_t>(c));
    recs.U16(3); recs.U16(1); recs.U16(0x409); recs.U16(id);
    recs.U16(static_cast<uint16_t>(str.b.size())); recs.U16(static_cast<uint16_t>(strings.b.size()));
    strings.Append(str);
}

std::vector<uint8_t> BuildFont(const std::string& family, std::vector<GlyphDef> defs) {
    // The character map needs ascending codes, and the first and last code in OS/2 are read from
    // the ends of the list. The vector is a copy, so the family's own table keeps its order.
    std::sort(defs.begin(), defs.end(), [](const GlyphDef& a, const GlyphDef& b) { return a.c < b.c; });
    std::vector<Glyph> glyphs(1);  // 0: .notdef, empty
    // Entry i of the sorted list becomes glyph i + 1, because index 0 is taken; the character map
    // below relies on this.
    for (auto& d : defs) glyphs.push_back(Make(d.shape, d.label));
    const int n = static_cast<int>(glyphs.size());

    Buf glyf, loca, hmtx;
    Box fontBox{0, 0, 0, 0};
    int maxPoints = 0, maxContours = 0;
    bool first = true;
    for (auto& g : glyphs) {
        // The offset is noted before the glyph is added. Two equal offsets in a row, as for glyph
        // 0, mean a glyph without an outline.
        loca.U32(static_cast<uint32_t>(glyf.b.size()));
        Box b;
        int pts = 0;
        Buf d = GlyphData(g, b, pts);
        glyf.Append(d);
        // Every glyph advances by the full em, so the icons are evenly spaced whatever their
        // width.
        hmtx.U16(kEm);
        hmtx.I16(g.contours.empty() ? 0 : static_cast<int16_t>(b.xMin));
        if (g.contours.empty()) continue;
        maxPoints = std::max(maxPoints, pts);
        maxContours = std::max(maxContours, static_cast<int>(g.contours.size()));
        // The first drawn glyph replaces the zeros; merged with them, the font box would always
        // reach the origin.
        if (first) fontBox = b;
        fontBox = {std::min(fontBox.xMin, b.xMin), std::min(fontBox.yMin, b.yMin), std::max(fontBox.xMax, b.xMax),
                   std::max(fontBox.yMax, b.yMax)};
        first = false;
    }
    // One offset more than there are glyphs, since the length of the last one is the difference to
    // this entry.
    loca.U32(static_cast<uint32_t>(glyf.b.size()));

    Buf head;
    // The third value is the checksum adjustment at byte 8. It stays 0 until the whole font is put
    // together.
    head.U32(0x00010000); head.U32(0x00010000); head.U32(0); head.U32(0x5F0F3CF5);
    // The 16 zero bytes are the two date fields; left at zero, they keep the output the same from
    // run to run.
    head.U16(0x000B); head.U16(kEm); head.Zeros(16);
    head.I16(fontBox.xMin); head.I16(fontBox.yMin); head.I16(fontBox.xMax); head.I16(fontBox.yMax);
    // The 1 near the end declares 32-bit offsets in loca and must agree with the U32 calls that
    // write them.
    head.U16(0); head.U16(8); head.I16(2); head.I16(1); head.I16(0);

    Buf hhea;
    hhea.U32(0x00010000); hhea.I16(kAscent); hhea.I16(-kDescent); hhea.I16(0); hhea.U16(kEm);
    hhea.I16(fontBox.xMin); hhea.I16(kEm - fontBox.xMax); hhea.I16(fontBox.xMax);
    // The last value is the number of full metric pairs in hmtx, one for each glyph.
    hhea.I16(1); hhea.I16(0); hhea.I16(0); hhea.Zeros(8); hhea.I16(0); hhea.U16(static_cast<uint16_t>(n));

    Buf maxp;
    maxp.U32(0x00010000); maxp.U16(static_cast<uint16_t>(n)); maxp.U16(static_cast<uint16_t>(maxPoints));
    maxp.U16(static_cast<uint16_t>(maxContours)); maxp.U16(0); maxp.U16(0); maxp.U16(2); maxp.Zeros(18);

    Buf os2;
    os2.U16(1); os2.I16(kEm); os2.U16(400); os2.U16(5); os2.U16(0);
    for (int v : {650, 600, 0, 75, 650, 600, 0, 350, 50, 250}) os2.I16(static_cast<int16_t>(v));
    os2.I16(0); os2.Zeros(10); os2.Zeros(16); os2.Tag("ZELV"); os2.U16(0x40);
    // The lowest and highest character, which are the two ends only because of the sort. An empty
    // list gives 0 for both.
    os2.U16(defs.empty() ? 0 : defs.front().c); os2.U16(defs.empty() ? 0 : defs.back().c);
    // The descent appears twice with different signs: the first field is a position below the
    // baseline, the later one a plain distance.
    os2.I16(kAscent); os2.I16(-kDescent); os2.I16(0); os2.U16(kAscent); os2.U16(kDescent); os2.U32(1); os2.U32(0);

    Buf post;
    // Version 3 of this table holds no glyph names, so none are written.
    post.U32(0x00030000); post.U32(0); post.I16(-100); post.I16(50); post.Zeros(20);

    Buf cmap;
    {
        // One segment per character, plus the closing one for 0xFFFF that the format demands.
        const int segs = static_cast<int>(defs.size()) + 1;
        int entry = 0, pow2 = 1;
        // Finds the largest power of two that is not above segs, for the binary search fields. The
        // Xbox table has 21 characters, so segs is 22, pow2 16 and entry 4; the fields become 32,
        // 4 and 44 - 32 = 12.
        while (pow2 * 2 <= segs) { pow2 *= 2; ++entry; }
        Buf sub;
        sub.U16(4); sub.U16(static_cast<uint16_t>(16 + segs * 8)); sub.U16(0);
        sub.U16(static_cast<uint16_t>(segs * 2)); sub.U16(static_cast<uint16_t>(pow2 * 2));
        sub.U16(static_cast<uint16_t>(entry)); sub.U16(static_cast<uint16_t>(segs * 2 - pow2 * 2));
        // End codes come first, then a zero word, then the start codes. Each segment covers a
        // single character, so both lists are the same.
        for (auto& d : defs) sub.U16(d.c);
        sub.U16(0xFFFF); sub.U16(0);
        for (auto& d : defs) sub.U16(d.c);
        sub.U16(0xFFFF);
        // A reader adds this to the character code, modulo 65536, to get the glyph. 'A' is 65 and
        // first in the Xbox list, so it stores -64 and 65 - 64 = 1.
        for (size_t i = 0; i < defs.size(); ++i) sub.U16(static_cast<uint16_t>(static_cast<int>(i + 1) - defs[i].c));
        // 0xFFFF + 1 wraps to 0, so the closing segment leads to the empty glyph.
        sub.U16(1);
        // A range offset of 0 tells the reader to use the delta alone.
        for (int i = 0; i < segs; ++i) sub.U16(0);
        // The 12 is where the subtable starts: 4 bytes of header and one record of 8.
        cmap.U16(0); cmap.U16(1); cmap.U16(3); cmap.U16(1); cmap.U32(12);
        cmap.Append(sub);
    }

    Buf name;
    {
        Buf recs, strings;
        // A PostScript name may not contain spaces, so "Play Station 4" becomes
        // "PlayStation4-Glyphs".
        const std::string ps = [&] { std::string s; for (char c : family) if (c != ' ') s += c; return s + "-Glyphs"; }();
        NameRecord(recs, strings, 1, family + " Glyphs");
        NameRecord(recs, strings, 2, "Regular");
        NameRecord(recs, strings, 4, family + " Glyphs");
        NameRecord(recs, strings, 6, ps);
        // The count of 4 and the string offset 6 + 12 * 4 = 54 both stand for the four records
        // above; another record means changing both.
        name.U16(0); name.U16(4); name.U16(static_cast<uint16_t>(6 + 12 * 4));
        name.Append(recs);
        name.Append(strings);
    }

    // Tables in tag order.
    std::vector<std::pair<const char*, Buf*>> tables = {{"OS/2", &os2}, {"cmap", &cmap}, {"glyf", &glyf},
                                                        {"head", &head}, {"hhea", &hhea}, {"hmtx", &hmtx},
                                                        {"loca", &loca}, {"maxp", &maxp}, {"name", &name},
                                                        {"post", &post}};
    const uint16_t numTables = static_cast<uint16_t>(tables.size());
    Buf font;
    font.U32(0x00010000); font.U16(numTables);
    // Search fields for ten tables: 8 is the largest power of two that fits, so 8 * 16 = 128, its
    // exponent is 3, and 160 - 128 = 32 remains. The first two hold for 8 to 15 tables.
    font.U16(128); font.U16(3); font.U16(static_cast<uint16_t>(numTables * 16 - 128));
    // Data starts after the directory, at 12 + 16 * 10 = 172, already a multiple of 4.
    size_t offset = 12 + 16 * tables.size();
    size_t headOffset = 0;
    for (auto& [tag, t] : tables) {
        font.Tag(tag);
        // For head this is taken while its adjustment field is still 0, as the format asks.
        font.U32(CheckSum(t->b));
        font.U32(static_cast<uint32_t>(offset));
        font.U32(static_cast<uint32_t>(t->b.size()));
        if (std::string(tag) == "head") headOffset = offset;
        // The directory lists the true length, while the next offset is rounded up to 4: a table
        // of 86 bytes moves it by 88.
        offset += (t->b.size() + 3) / 4 * 4;
    }
    // Must follow the order and the rounding of the directory loop, otherwise the offsets written
    // there point into the wrong table.
    for (auto& [tag, t] : tables) {
        font.Append(*t);
        font.Pad4();
    }
    // Makes the words of the finished file add up to 0xB1B0AFBA, with unsigned wrap-around. It has
    // to be the last change, as any byte altered later would spoil the sum.
    font.Put32(headOffset + 8, 0xB1B0AFBAu - CheckSum(font.b));
    return font.b;
}

using S = Shape;

// Xbox family: A bottom (w), B right (r), X left (y), Y top (i); sticks h and c.
const std::vector<GlyphDef> kXbox = {
    {u'w', S::Button, "A"}, {u'r', S::Button, "B"}, {u'y', S::Button, "X"}, {u'i', S::Button, "Y"},
    {u'A', S::Button, "."}, {u'h', S::Stick, "L"}, {u'c', S::Stick, "R"}, {u'g', S::Button, "LS"},
    {u'x', S::Button, "RS"}, {u'f', S::Shoulder, "LB"}, {u'z', S::Shoulder, "RB"}, {u'j', S::Trigger, "LT"},
    {u'v', S::Trigger, "RT"}, {u'n', S::Pill, "<"}, {u'l', S::Pill, "~"}, {u'm', S::Button, "*"},
    {u's', S::PadUp, ""}, {u'a', S::PadRight, ""}, {u'o', S::PadDown, ""}, {u'p', S::PadLeft, ""},
    {u'd', S::PadAll, ""}};

// PlayStation family: cross r, circle w, square y, triangle i; sticks m and b.
const std::vector<GlyphDef> kSony = {
    {u'r', S::Button, "X"}, {u'w', S::Button, "o"}, {u'y', S::Button, "["}, {u'i', S::Button, "^"},
    {u'm', S::Stick, "L"}, {u'b', S::Stick, "R"}, {u'h', S::Button, "L3"}, {u'x', S::Button, "R3"},
    {u'f', S::Shoulder, "L1"}, {u'l', S::Shoulder, "R1"}, {u'g', S::Trigger, "L2"}, {u'z', S::Trigger, "R2"},
    {u'c', S::Pill, "<"}, {u'j', S::Pill, "~"}, {u'k', S::Box, "P"}, {u's', S::PadUp, ""},
    {u'a', S::PadRight, ""}, {u'o', S::PadDown, ""}, {u'p', S::PadLeft, ""}};

// Nintendo family: letters as printed; sticks q and e; I L K J the single pad's arrow buttons.
const std::vector<GlyphDef> kNintendo = {
    {u'A', S::Button, "A"}, {u'B', S::Button, "B"}, {u'X', S::Button, "X"}, {u'Y', S::Button, "Y"},
    {u'q', S::Stick, "L"}, {u'e', S::Stick, "R"}, {u'T', S::Shoulder, "L"}, {u'U', S::Shoulder, "R"},
    {u'V', S::Trigger, "ZL"}, {u'G', S::Trigger, "ZR"}, {u'M', S::Button, "-"}, {u'P', S::Button, "+"},
    {u'C', S::Box, "*"}, {u'H', S::Button, "h"}, {u'N', S::Shoulder, "S"}, {u'I', S::PadUp, ""},
    {u'L', S::PadRight, ""}, {u'K', S::PadDown, ""}, {u'J', S::PadLeft, ""}};

// Binary mode keeps bytes that look like line ends from being translated. If the file cannot be
// opened, because the folder does not exist for instance, the stream is already failed, nothing is
// written and the result is false.
bool Write(const std::string& path, const std::vector<uint8_t>& data) {
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    return static_cast<bool>(f);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string dir = argc > 1 ? argv[1] : std::string(ZEL_SOURCE_DIR) + "/resources/INPUT/GlyphFonts";
    const std::pair<const char*, const std::vector<GlyphDef>*> fonts[] = {
        {"Xbox One", &kXbox}, {"Play Station 4", &kSony}, {"NintendoSwitch", &kNintendo}};
    // The family string serves as file name and as the name inside the font, so changing it
    // changes both.
    for (auto& [family, defs] : fonts) {
        const std::string path = dir + "/" + family + ".ttf";
        // Stops at the first font that fails and returns 1; fonts written before it stay on disk.
        if (!Write(path, BuildFont(family, *defs))) {
            std::fprintf(stderr, "tool_GlyphFonts: cannot write %s\n", path.c_str());
            return 1;
        }
        // Counts the table entries, without the empty glyph 0: the Xbox font reports 21.
        std::printf("%s: %zu glyphs\n", path.c_str(), defs->size());
    }
    return 0;
}
