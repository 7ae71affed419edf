// Writes the world's pictures, all from fixed seeds: the locations' heightmaps (red height, green and
// blue hill or lake masks, alpha forest), ground, shore and water textures per biome, and the
// billboard tree atlases (3 columns x 2 rows), whose trees are leaf clouds of the tree-mesh tool.
//
//   tool_WorldContent [resources folder]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/math/Random.h"
#include "engine/render/Texture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "world/forest/TreeGenerator.h"
#include "world/terrain/ImprovedPerlin.h"

using namespace eng;

namespace {

std::string gRoot = "resources";

// Encodes the PNG in memory, then writes it in one go. A file that could not be opened also fails
// the write, so the single check afterwards covers both cases and names the path on stderr.
bool Write(const Texture2D& t, const std::string& rel) {
    const auto png = t.EncodeToPNG();
    const std::string path = gRoot + "/" + rel;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out) std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return static_cast<bool>(out);
}

// Smooth noise in about [0, 1] over the unit square; positive coordinates only.
float Fbm(float u, float v, float freq, float seed, int octaves = 5, float persistence = 0.5f) {
    return ImprovedPerlin::OctavePerlin(u * freq + 17.3f, v * freq + 31.7f, seed, octaves, 1, persistence);
}

// Cubic ramp from 0 at e0 to 1 at e1, flat beyond both. With e0 above e1 it falls instead:
// Smooth(0.3, 0, 0.15) has t = -0.15 / -0.3 = 0.5 and gives 0.5. The two edges must differ, as
// their difference is the divisor.
float Smooth(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// ---- Heightmaps ----------------------------------------------------------------------------

struct Land {
    // Land share in [0, 1] at (u, v): 0 is open sea, 1 inland.
    std::function<float(float, float)> land;
    float hills = 0.3f;    // red excess of the hills
    float masks = 1;       // strength of the green and blue masks
    float forest = 0.55f;  // noise level above which forest grows
};

// Builds one texel from the land share and four noise fields, whose seed offsets differ so that
// hills, masks and forest do not share outlines. Land 0.3, for instance, lies halfway up the coast
// ramp and gives a base red of 0.1 before hills.
Color HeightTexel(const Land& k, float u, float v, float seed) {
    const float land = k.land(u, v);
    // Rough hills: the finer octaves keep enough height error for the mesh to refine them.
    const float hill = Fbm(u, v, 5, seed, 7, 0.62f);
    // Sea at red 0 (-10 m, clamped to -4), coast rising through 0.13 (0 m) to 0.2 (20 m) inland.
    float r = 0.2f * Smooth(0.0f, 0.6f, land);
    // The factor land keeps hills off the open sea and lets them grow with the land share; the
    // same factor below keeps both masks off the water.
    r += k.hills * land * Smooth(0.25f, 0.85f, hill);
    const float g = k.masks * land * Smooth(0.55f, 0.75f, Fbm(u, v, 4, seed + 3));
    const float b = k.masks * land * Smooth(0.58f, 0.78f, Fbm(u, v, 5, seed + 7));
    const float a = land > 0.8f && Fbm(u, v, 9, seed + 11) > k.forest ? 1.0f : 0.0f;
    return Color(std::clamp(r, 0.0f, 1.0f), g, b, a);
}

// Samples at texel centres, so x = 0 reads u = 0.5 / 512. k.land must hold a function, because
// calling an empty std::function throws.
void Heightmap(const std::string& name, const Land& k, float seed) {
    const int n = 512;
    Texture2D t(n, n, TextureFormat::RGBA32, false);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) t.SetPixel(x, y, HeightTexel(k, (x + 0.5f) / n, (y + 0.5f) / n, seed));
    Write(t, "MISSIONS/TERRAIN/" + name + ".png");
}

void Heightmaps() {
    auto coast = [](float u, float v) {
        // The shoreline runs along v near u = 0.42, bent by a sine and by noise, with the sea on
        // the low-u side. Where both bends are zero, land climbs from 0 at u = 0.37 to 1 at u =
        // 0.5.
        const float shore = 0.42f + 0.08f * std::sin(v * 9) + 0.12f * (Fbm(u, v, 3, 2) - 0.5f);
        return Smooth(shore - 0.05f, shore + 0.08f, u);
    };
    auto islands = [](float u, float v) {
        const float c = std::hypot(u - 0.5f, v - 0.5f);
        // A bonus of up to 0.25 within 0.3 of the centre gathers the islands there: at the centre,
        // noise of 0.4 is already full land, while farther out the noise itself must pass 0.55.
        const float isles = Fbm(u, v, 5, 5) + 0.25f * Smooth(0.3f, 0.0f, c);
        return Smooth(0.55f, 0.65f, isles);
    };
    auto inland = [](float u, float v) {
        // Land everywhere with the map's rim lowered to sea, so its edges match when sampled.
        const float rim = std::min(std::min(u, 1 - u), std::min(v, 1 - v));
        return Smooth(0.0f, 0.06f, rim);
    };
    // The braces fill Land by position: land, hills, masks, forest. Swapping its float fields
    // would still compile and silently change these maps.
    Heightmap("hm_coast", {coast, 0.3f, 0.6f, 0.5f}, 1);
    Heightmap("hm_islands", {islands, 0.25f, 0.4f, 0.48f}, 2);
    Heightmap("hm_hills", {inland, 0.45f, 1.0f, 0.47f}, 3);
    Heightmap("hm_lakes", {inland, 0.15f, 1.0f, 0.5f}, 4);
    Heightmap("hm_desert", {inland, 0.35f, 0.5f, 0.6f}, 5);
    Heightmap("hm_winter", {inland, 0.4f, 0.8f, 0.46f}, 6);
}

// ---- Ground, shore and water ------------------------------------------------------------

void Ground(const std::string& name, Color a, Color b, float freq, float seed) {
    const int n = 256;
    Texture2D t(n, n, TextureFormat::RGBA32, false);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Four shifted copies blended so that the picture tiles.
            const float u = static_cast<float>(x) / n, v = static_cast<float>(y) / n;
            // Adding 1 keeps the copies shifted by -1 from reading coordinates below zero. Here a
            // and b are coordinates and hide the two colours of the same names.
            auto f = [&](float a, float b) { return Fbm(a + 1, b + 1, freq, seed); };
            // The four weights add up to 1. Towards u = 1 the weight passes to the copy read at u
            // - 1, which there nears its value at the left edge; v works alike, so opposite edges
            // meet.
            const float s = f(u, v) * (1 - u) * (1 - v) + f(u - 1, v) * u * (1 - v) + f(u, v - 1) * (1 - u) * v +
                            f(u - 1, v - 1) * u * v;
            const float grain = Random::Range(-0.04f, 0.04f);
            Color c = Color::Lerp(a, b, Smooth(0.3f, 0.7f, s)) * (1 + grain);
            c.a = 1;
            t.SetPixel(x, y, c);
        }
    Write(t, "MISSIONS/TEXTURES/" + name + ".png");
}

void Grounds() {
    // One seed serves the eight pictures in turn, with one grain value drawn per texel. Inserting
    // or reordering a ground, or changing the texture size, therefore shifts the grain of those
    // after it.
    Random::InitState(21);
    Ground("ground_summer", Color(0.36f, 0.5f, 0.22f, 1), Color(0.5f, 0.6f, 0.3f, 1), 8, 1);
    Ground("ground_europe", Color(0.42f, 0.52f, 0.25f, 1), Color(0.58f, 0.58f, 0.34f, 1), 8, 2);
    Ground("ground_tropical", Color(0.25f, 0.5f, 0.18f, 1), Color(0.42f, 0.62f, 0.24f, 1), 10, 3);
    Ground("ground_winter", Color(0.86f, 0.89f, 0.94f, 1), Color(0.97f, 0.98f, 1, 1), 6, 4);
    Ground("ground_desert", Color(0.78f, 0.66f, 0.45f, 1), Color(0.9f, 0.79f, 0.58f, 1), 7, 5);
    Ground("shore_sand", Color(0.78f, 0.72f, 0.55f, 1), Color(0.88f, 0.82f, 0.66f, 1), 12, 6);
    Ground("shore_snow", Color(0.75f, 0.78f, 0.8f, 1), Color(0.88f, 0.9f, 0.92f, 1), 12, 7);
    Ground("water", Color(0.75f, 0.8f, 0.85f, 1), Color(1, 1, 1, 1), 14, 8);
}

// ---- Tree atlases -----------------------------------------------------------------------

struct TreeKind {
    std::function<float(float)> crown;  // allowed radius 0..1 by height fraction
    Color leaf, dark, trunk;
    float crownFrom;  // height fraction where the crown starts
    float radius;     // crown radius as a share of the tree height
    int leaves;
    // Last and defaulted, so rows for other trees can leave it out. It selects a taller, bent
    // trunk and a smaller leaf spacing.
    bool palm = false;
};

// Draws one tree into the cell whose bottom-left texel is (ox, oy), w x h texels.
void DrawTree(Texture2D& t, int ox, int oy, int w, int h, const TreeKind& k, int seed) {
    // Seeding here makes a tree depend on its own seed instead of on what was drawn before it.
    Random::InitState(seed);
    const float H = 15;
    // Trunk.
    const int tw = std::max(2, w / 18);
    const int top = static_cast<int>(h * (k.palm ? 0.8f : k.crownFrom + 0.15f));
    for (int y = 0; y < top; ++y) {
        const float bend = k.palm ? std::sin(y * 0.03f) * w * 0.05f : 0;
        // tw is a half width: w = 128 gives 7, so the trunk is 15 texels across. These writes have
        // no cell test; with a bend of at most 6 texels they stay within columns 51 to 77 of the
        // cell.
        for (int x = -tw; x <= tw; ++x) {
            const float shade = 0.8f + 0.2f * (x < 0);
            Color c = k.trunk * shade;
            c.a = 1;
            t.SetPixel(ox + w / 2 + x + static_cast<int>(bend), oy + y, c);
        }
    }
    GameObject* go = GameObject::Create("tree");
    auto* g = go->AddComponent<TreeGenerator>();
    g->height = 15;
    g->radius = std::max(1, static_cast<int>(std::lround(k.radius * H)));
    g->maxLeaves = k.leaves;
    g->minLeavesDistance = k.palm ? 0.6f : 0.9f;
    g->leafScale = Vector2(14, 22);
    g->cameraPosRelatedToTree = Vector3(0, 20, -100);
    g->shape = AnimationCurve();
    // The crown function reaches the generator as 11 samples, so detail finer than a tenth of the
    // height is lost. The settings have to be in place before Init, and the leaves are read after
    // it.
    for (int i = 0; i <= 10; ++i) g->shape.AddKey(i / 10.0f, k.crown(i / 10.0f));
    g->fullLight = AnimationCurve::Constant(0, 1, 0.9f);
    g->fullShadow = AnimationCurve::Constant(0, 1, 0.1f);
    g->shadowValue = 0.45f;
    g->Init();
    // Leaves far to near: each a disc, lit by its light and by its side toward the sun (upper left).
    const float scale = h / H * 0.95f;
    // Fits the crown radius into 0.46 of the cell width. A radius of 6 in a 128-texel cell gives
    // about 9.8 texels per unit, less than the 12.16 of scale, so such a crown is squeezed
    // sideways.
    const float scaleX = std::min(scale, w * 0.46f / g->radius);
    for (int i = 0; i < g->leavesCount; ++i) {
        const TreeLeaf& l = g->leaves[i];
        const float cx = ox + w * 0.5f + l.pos.x * scaleX;
        // Spreads leaf heights over the part from crownFrom to the top: crownFrom 0.25 and y = 7.5
        // give 0.625 of the cell height, less 3 percent of headroom.
        const float cy = oy + (k.crownFrom + (1 - k.crownFrom) * l.pos.y / H) * h * 0.97f;
        const float r = l.ISL.y * scale * 0.5f;
        const float side = std::clamp(0.5f - l.pos.x / 12 + l.pos.z / 24, 0.0f, 1.0f);
        Color c = Color::Lerp(k.dark, k.leaf, std::clamp(l.ISL.z * (0.7f + 0.5f * side), 0.0f, 1.0f));
        c.a = 1;
        // The cast cuts towards zero, so a radius of 3.7 spans -3 to 3, and one below 1 still
        // paints a single texel.
        for (int y = static_cast<int>(-r); y <= r; ++y)
            for (int x = static_cast<int>(-r); x <= r; ++x) {
                if (x * x + y * y > r * r) continue;
                const int px = static_cast<int>(cx) + x, py = static_cast<int>(cy) + y;
                // A leaf reaching past its cell is clipped, or it would show up in the
                // neighbouring sprite.
                if (px < ox || px >= ox + w || py < oy || py >= oy + h) continue;
                t.SetPixel(px, py, c * (1 - 0.08f * (x + y) / std::max(r, 1.0f)));
            }
    }
    Object::Destroy(go);
}

// kinds is a plain pointer despite the 6, so the caller must pass six rows. Cells are 128 x 192
// texels, which puts sprite 4 at (128, 192).
void Atlas(const std::string& name, const TreeKind kinds[6]) {
    const int n = 384, w = n / 3, h = n / 2;
    Texture2D t(n, n, TextureFormat::RGBA32, false);
    // The empty background is dark green with alpha 0; where filtering mixes edge texels with it,
    // leaves blend towards green instead of black.
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) t.SetPixel(x, y, Color(0.2f, 0.25f, 0.15f, 0));
    // Sprite j: column j mod 3, row j div 3 (v from the bottom).
    for (int j = 0; j < 6; ++j) DrawTree(t, (j % 3) * w, (j / 3) * h, w, h, kinds[j], 100 + j);
    Write(t, "MISSIONS/TEXTURES/" + name + ".png");
}

void Atlases() {
    auto round = [](float t) { return std::sin(std::clamp(t, 0.0f, 1.0f) * 3.14159f) * 0.95f + 0.05f; };
    auto cone = [](float t) { return std::max(0.05f, 1 - t) * 0.9f; };
    // Nearly bare up to 0.55, then at its widest at once and narrowing to 0.55 at the tip, like an
    // umbrella.
    auto flat = [](float t) { return t > 0.55f ? 1.0f - (t - 0.55f) : 0.1f; };
    const Color green(0.3f, 0.5f, 0.18f, 1), greenDark(0.08f, 0.2f, 0.06f, 1);
    const Color pine(0.16f, 0.36f, 0.2f, 1), pineDark(0.04f, 0.14f, 0.08f, 1);
    const Color snow(0.9f, 0.93f, 0.97f, 1), snowDark(0.35f, 0.45f, 0.42f, 1);
    const Color palm(0.38f, 0.58f, 0.2f, 1), palmDark(0.12f, 0.25f, 0.06f, 1);
    const Color dry(0.5f, 0.5f, 0.25f, 1), dryDark(0.22f, 0.22f, 0.1f, 1);
    const Color bark(0.32f, 0.22f, 0.14f, 1), grey(0.45f, 0.42f, 0.38f, 1);
    // A row's index decides its cell and also its seed, 100 plus the index, so moving a row
    // redraws that tree with another seed.
    const TreeKind summer[6] = {{round, green, greenDark, bark, 0.25f, 0.4f, 260},
                                {cone, pine, pineDark, bark, 0.1f, 0.32f, 220},
                                {round, green * 1.1f, greenDark, bark, 0.35f, 0.35f, 200},
                                {round, green * 0.9f, greenDark, bark, 0.2f, 0.45f, 300},
                                {cone, pine * 1.1f, pineDark, bark, 0.15f, 0.28f, 200},
                                {round, Color(0.4f, 0.52f, 0.2f, 1), greenDark, bark, 0.3f, 0.4f, 240}};
    const TreeKind palms[6] = {{flat, palm, palmDark, grey, 0.6f, 0.45f, 160, true},
                               {flat, palm * 1.1f, palmDark, grey, 0.65f, 0.4f, 140, true},
                               {round, palm, palmDark, bark, 0.25f, 0.42f, 260},
                               {flat, palm * 0.9f, palmDark, grey, 0.55f, 0.5f, 170, true},
                               {round, palm * 1.05f, palmDark, bark, 0.3f, 0.38f, 230},
                               {flat, palm, palmDark, grey, 0.6f, 0.42f, 150, true}};
    const TreeKind winter[6] = {{cone, snow, snowDark, bark, 0.1f, 0.3f, 220},
                                {cone, pine, pineDark, bark, 0.1f, 0.3f, 220},
                                {cone, snow * 0.95f, snowDark, bark, 0.15f, 0.26f, 180},
                                {cone, Color::Lerp(snow, pine, 0.5f), pineDark, bark, 0.1f, 0.33f, 240},
                                {round, snow, snowDark, bark, 0.3f, 0.35f, 200},
                                {cone, snow, snowDark, bark, 0.05f, 0.28f, 200}};
    const TreeKind desert[6] = {{flat, dry, dryDark, bark, 0.5f, 0.5f, 120},
                                {round, dry * 1.1f, dryDark, bark, 0.4f, 0.3f, 90},
                                {flat, palm, palmDark, grey, 0.6f, 0.42f, 140, true},
                                {flat, dry * 0.9f, dryDark, bark, 0.45f, 0.55f, 130},
                                {round, dry, dryDark, bark, 0.5f, 0.25f, 70},
                                {flat, palm * 0.9f, palmDark, grey, 0.62f, 0.4f, 150, true}};
    Atlas("trees_summer", summer);
    Atlas("trees_palms", palms);
    Atlas("trees_winter", winter);
    Atlas("trees_desert", desert);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) gRoot = argv[1];
    std::filesystem::create_directories(gRoot + "/MISSIONS/TERRAIN");
    std::filesystem::create_directories(gRoot + "/MISSIONS/TEXTURES");
    EngineOptions o;
    o.headless = true;
    // The engine must be up before Atlases, whose trees are built on game objects, and stays up
    // until the last one is drawn.
    Engine::Init(o);
    Heightmaps();
    Grounds();
    Atlases();
    Engine::Shutdown();
    return 0;
}
