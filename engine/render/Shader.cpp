#include "engine/render/Shader.h"

#include <algorithm>
#include <mutex>
#include <regex>
#include <sstream>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/render/RenderFiles.h"
#include "engine/render/gl/ShaderProgram.h"

namespace eng {
namespace {

// slots maps a global's name to its index in values; the two grow together, one entry per name.
struct Globals {
    std::unordered_map<std::string, int> slots;
    std::vector<Vector4> values;
    std::map<std::string, std::shared_ptr<Texture>> textures;
    std::map<std::string, std::shared_ptr<Shader>> cache;
};

// Allocated once and never deleted, so shaders and textures held here are not destroyed by static
// destructors at exit, when the GL context may be gone.
Globals& G() {
    static Globals* g = new Globals();
    return *g;
}

std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string s; in >> s;) w.push_back(s);
    return w;
}

// One line of a shader's source with includes spliced in; `line` is its number in the shader's own
// file, 0 for a line that came from an included file.
struct SourceLine {
    std::string text;
    int line;
};

// The shader's own file is depth 0, so a chain of eight nested includes works and a ninth fails.
// This also stops a file that includes itself.
constexpr int kMaxIncludeDepth = 8;

// Replaces each `#include "Name"` line by the lines of shaders/Name.glsl (which may include further).
bool ExpandIncludes(const std::string& shader, const std::string& source, int depth, std::vector<SourceLine>& out) {
    std::istringstream in(source);
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        // Trims the end only. On a blank line find_last_not_of returns npos, and adding 1 wraps to
        // 0, giving an empty string.
        const std::string t = line.substr(0, line.find_last_not_of(" \t\r") + 1);
        const size_t open = t.find('"');
        const size_t close = open == std::string::npos ? open : t.find('"', open + 1);
        // The directive has to start in the first column and have both quotes; a line that does
        // not fit is passed on unchanged as source.
        if (t.rfind("#include", 0) != 0 || close == std::string::npos) {
            out.push_back({line, depth == 0 ? lineNo : 0});
            continue;
        }
        const std::string name = t.substr(open + 1, close - open - 1);
        if (depth >= kMaxIncludeDepth) {
            Log::Error("Shader " + shader + ": includes nest too deep at \"" + name + "\"");
            return false;
        }
        const std::string path = RenderFiles::ResourceFile("shaders/" + name, {".glsl"});
        const std::optional<std::string> text = path.empty() ? std::nullopt : RenderFiles::ReadText(path);
        if (!text) {
            Log::Error("Shader " + shader + ": no include \"" + name + "\"");
            return false;
        }
        if (!ExpandIncludes(shader, *text, depth + 1, out)) return false;
    }
    return true;
}

}  // namespace

Shader::Shader() = default;
Shader::~Shader() = default;

bool Shader::Parse(const std::string& name, const std::string& source) {
    SetName(name);
    // Lines go where part points, so everything ahead of the first #vertex or #fragment marker
    // lands in common_.
    std::string* part = &common_;
    common_.clear();
    vertex_.clear();
    fragment_.clear();
    properties_.clear();
    globals_.clear();
    std::map<std::string, std::vector<std::string>> defaults;
    bool sawVertex = false, sawFragment = false;
    std::vector<SourceLine> lines;
    if (!ExpandIncludes(name, source, 0, lines)) return false;
    bool inInclude = false;
    for (const SourceLine& src : lines) {
        const std::string& line = src.text;
        const int lineNo = src.line;
        // Back from an included file: the compiler's line numbers follow the shader's own file again.
        if (inInclude && lineNo > 0) *part += "#line " + std::to_string(lineNo) + "\n";
        inInclude = lineNo == 0;
        std::string t = line.substr(0, line.find_last_not_of(" \t\r") + 1);
        if (t == "#vertex") {
            part = &vertex_;
            sawVertex = true;
            *part += "#line " + std::to_string(lineNo + 1) + "\n";
            continue;
        }
        if (t == "#fragment") {
            part = &fragment_;
            sawFragment = true;
            *part += "#line " + std::to_string(lineNo + 1) + "\n";
            continue;
        }
        auto w = Words(t);
        if (w.size() >= 3 && w[0] == "#pragma") {
            const std::string& key = w[1];
            const std::string& v = w[2];
            bool known = true;
            if (key == "queue") {
                queue_ = std::atoi(v.c_str());
            } else if (key == "lod") {
                lod_ = std::atoi(v.c_str());
            } else if (key == "blend") {
                // Unrecognised words select a default instead of failing: Off here, LessEqual for
                // ztest, Back for cull, and on for zwrite.
                blend_ = v == "alpha" ? BlendMode::Alpha
                         : v == "additive" ? BlendMode::Additive
                         : v == "premultiplied" ? BlendMode::Premultiplied
                         : v == "multiply" ? BlendMode::Multiply
                                           : BlendMode::Off;
            } else if (key == "zwrite") {
                zWrite_ = v != "off";
            } else if (key == "ztest") {
                zTest_ = v == "always" ? ZTest::Always : v == "less" ? ZTest::Less
                         : v == "greater" ? ZTest::Greater : ZTest::LessEqual;
            } else if (key == "cull") {
                cull_ = v == "off" ? CullMode::Off : v == "front" ? CullMode::Front : CullMode::Back;
            } else if (key == "property") {
                // The words after the name are kept as text, since whether they are numbers or a
                // texture name is known only once the uniform's type is found.
                defaults[v] = std::vector<std::string>(w.begin() + 3, w.end());
            } else if (key == "global" && w.size() >= 4) {
                const std::string& type = w[3];
                // Recorded so that the uniform scan below does not list it as a material property.
                globals_.push_back(v);
                // Samplers cannot be stored in the value array, so they become real uniforms;
                // other types are read from a shared slot.
                if (type == "sampler2D" || type == "samplerCube") {
                    common_ += "uniform " + type + " " + v + ";\n";
                } else {
                    int slot = GlobalSlot(v);
                    if (slot < 0) {
                        Log::Error("Shader " + name + ": too many global values (" + v + ")");
                        return false;
                    }
                    std::string ref = "zel_Globals[" + std::to_string(slot) + "]";
                    common_ += "#define " + v + " " +
                               (type == "float" ? ref + ".x" : type == "vec2" ? ref + ".xy"
                                : type == "vec3" ? ref + ".xyz" : ref) + "\n";
                }
            } else {
                known = false;
            }
            if (known) {
                *part += "\n";  // keep line numbers
                continue;
            }
        }
        *part += line;
        *part += '\n';
    }
    if (!sawVertex || !sawFragment) {
        Log::Error("Shader " + name + ": needs a #vertex and a #fragment part");
        return false;
    }
    // Matches one name per declaration, with an optional literal array length: group 1 is the
    // type, 2 the name and 4 the length. It is static so the pattern is compiled once.
    static const std::regex uniformRe(R"(uniform\s+(\w+)\s+(\w+)\s*(\[\s*(\d+)\s*\])?\s*;)");
    std::string all = common_ + vertex_ + fragment_;
    for (auto it = std::sregex_iterator(all.begin(), all.end(), uniformRe); it != std::sregex_iterator(); ++it) {
        ShaderProperty p;
        p.glslType = (*it)[1];
        p.name = (*it)[2];
        // Skips the zel_ names and uniforms already found, as when both the vertex and the
        // fragment part declare the same one.
        if (p.name.rfind("zel_", 0) == 0 || FindProperty(p.name)) continue;
        bool isGlobal = false;
        for (const auto& g : globals_) isGlobal |= g == p.name;
        if (isGlobal) continue;
        p.arraySize = (*it)[4].matched ? std::atoi((*it)[4].str().c_str()) : 0;
        p.cube = p.glslType == "samplerCube";
        // The order of the tests matters: samplers are textures even when declared as arrays, and
        // any other array is a VectorArray, so "uniform float uW[8];" is not taken for a single
        // Float.
        if (p.glslType.rfind("sampler", 0) == 0) {
            p.kind = PropertyKind::Texture;
        } else if (p.arraySize > 0) {
            p.kind = PropertyKind::VectorArray;
        } else if (p.glslType == "float" || p.glslType == "int") {
            p.kind = PropertyKind::Float;
        } else {
            p.kind = PropertyKind::Vector;
        }
        auto d = defaults.find(p.name);
        if (d != defaults.end()) {
            if (p.kind == PropertyKind::Texture) {
                if (!d->second.empty()) p.defaultTexture = d->second[0];
            } else {
                // Reads at most four numbers; components without a word keep their initial value.
                for (size_t i = 0; i < d->second.size() && i < 4; ++i)
                    p.defaultValue[static_cast<int>(i)] = std::strtof(d->second[i].c_str(), nullptr);
            }
        }
        properties_.push_back(std::move(p));
    }
    // "<tex>_ST" and "<tex>_TexelSize" follow their texture; they are not values of their own.
    std::vector<std::string> textures;
    // Texture names are collected before filtering because a companion may be declared ahead of
    // its texture.
    for (const auto& p : properties_)
        if (p.kind == PropertyKind::Texture) textures.push_back(p.name);
    std::vector<ShaderProperty> kept;
    for (auto& p : properties_) {
        bool companion = false;
        for (const char* suffix : {"_ST", "_TexelSize"}) {
            std::string sfx = suffix;
            // "uMain_ST" is dropped if uMain is a texture here but kept as a normal property if
            // not. Requiring a longer name than the suffix rules out an empty base.
            if (p.name.size() > sfx.size() && p.name.compare(p.name.size() - sfx.size(), sfx.size(), sfx) == 0) {
                std::string base = p.name.substr(0, p.name.size() - sfx.size());
                companion |= std::find(textures.begin(), textures.end(), base) != textures.end();
            }
        }
        if (!companion) kept.push_back(std::move(p));
    }
    properties_ = std::move(kept);
    ++version_;
    // Programs built from the previous source must not be reused with the new one.
    programs_.clear();
    return true;
}

// The pointer leads into properties_ and lasts only until the next Parse.
const ShaderProperty* Shader::FindProperty(const std::string& name) const {
    for (const auto& p : properties_)
        if (p.name == name) return &p;
    return nullptr;
}

// Only shaders that parse are cached, so a missing or broken one is read again, and logged again,
// on each call.
std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    auto& cache = G().cache;
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    std::string path = RenderFiles::ResourceFile("shaders/" + name, {".glsl"});
    std::optional<std::string> text = path.empty() ? std::nullopt : RenderFiles::ReadText(path);
    if (!text) {
        Log::Error("Shader.Find: no shader '" + name + "'");
        return nullptr;
    }
    auto s = Object::New<Shader>();
    if (!s->Parse(name, *text)) return nullptr;
    cache[name] = s;
    return s;
}

// Shaders still held elsewhere live on; the next Find reads the file anew and returns a different
// object. Global slots and values are untouched.
void Shader::ClearCache() { G().cache.clear(); }

// Returns the slot for a name, claiming the next free one on first use, or -1 when kMaxGlobals are
// taken. Slots are never freed or renumbered, because parsed shaders have the index written into
// their source.
int Shader::GlobalSlot(const std::string& name) {
    auto& g = G();
    auto it = g.slots.find(name);
    if (it != g.slots.end()) return it->second;
    if (static_cast<int>(g.values.size()) >= kMaxGlobals) return -1;
    int slot = static_cast<int>(g.values.size());
    g.slots[name] = slot;
    g.values.emplace_back(0, 0, 0, 0);
    return slot;
}

// Fills all four components, so the value reads the same through whichever swizzle a shader
// declared.
void Shader::SetGlobalFloat(const std::string& name, float v) { SetGlobalVector(name, Vector4(v, v, v, v)); }
void Shader::SetGlobalColor(const std::string& name, const Color& c) { SetGlobalVector(name, Vector4(c)); }
Color Shader::GetGlobalColor(const std::string& name) {
    Vector4 v = GetGlobalVector(name);
    return Color(v.x, v.y, v.z, v.w);
}

// May run before a shader declares the name: this claims the slot, and a later Parse finds the
// same one with the value already in it.
void Shader::SetGlobalVector(const std::string& name, const Vector4& v) {
    int slot = GlobalSlot(name);
    if (slot < 0) {
        Log::Error("Shader.SetGlobal: no room for global value " + name);
        return;
    }
    G().values[static_cast<size_t>(slot)] = v;
}

void Shader::SetGlobalTexture(const std::string& name, std::shared_ptr<Texture> t) {
    G().textures[name] = std::move(t);
}

float Shader::GetGlobalFloat(const std::string& name) { return GetGlobalVector(name).x; }

// Looks the name up without claiming a slot, so asking for an unknown global uses no room and
// gives a default Vector4.
Vector4 Shader::GetGlobalVector(const std::string& name) {
    auto& g = G();
    auto it = g.slots.find(name);
    return it == g.slots.end() ? Vector4() : g.values[static_cast<size_t>(it->second)];
}

std::shared_ptr<Texture> Shader::GetGlobalTexture(const std::string& name) {
    auto& t = G().textures;
    auto it = t.find(name);
    return it == t.end() ? nullptr : it->second;
}

// The position in this vector is the slot number used in shader source. It can grow when a new
// global is named, so do not keep pointers to its elements.
const std::vector<Vector4>& Shader::GlobalSlots() { return G().values; }
const std::map<std::string, std::shared_ptr<Texture>>& Shader::GlobalTextures() { return G().textures; }

}  // namespace eng
