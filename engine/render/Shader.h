// A shader: GLSL source from resources/shaders/NAME.glsl with its render state, loaded by name.
//
// File layout: "#pragma" lines set state (queue, blend, zwrite, ztest, cull, lod, property defaults,
// globals read from the global block); then common code, "#vertex" and its code, "#fragment" and its
// code. Each shader has a full variant and a fallback compiled with ZEL_FALLBACK defined, chosen when
// Shader::globalMaximumLOD is below the shader's lod. Material keywords become #defines.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector4.h"

namespace eng {

class Texture;

enum class BlendMode { Off, Alpha, Additive, Premultiplied, Multiply };
enum class CullMode { Back, Front, Off };
enum class ZTest { LessEqual, Less, Always, Greater };

enum class PropertyKind { Float, Vector, Texture, VectorArray };

/// A uniform the shader's source declares (parsed from the text, so it works with no GL).
struct ShaderProperty {
    std::string name;
    PropertyKind kind = PropertyKind::Float;
    std::string glslType;  // float, vec4, sampler2D, samplerCube...
    int arraySize = 0;
    bool cube = false;
    Vector4 defaultValue{0, 0, 0, 0};
    std::string defaultTexture = "white";  // white, black, grey
};

struct ShaderProgram;  // compiled variant, owned by the GL backend's cache

class Shader : public Object {
public:
    /// Parses source; false (with a logged error) when it has no #vertex / #fragment part or an
    /// `#include "Name"` line names no shaders/Name.glsl (included files may hold pragmas too).
    bool Parse(const std::string& name, const std::string& source);

    /// Finds a shader by name (resources/shaders/NAME.glsl), cached; none with a logged error.
    static std::shared_ptr<Shader> Find(const std::string& name);
    /// Drops the cache (tests).
    static void ClearCache();

    int renderQueue() const { return queue_; }
    BlendMode blend() const { return blend_; }
    bool zWrite() const { return zWrite_; }
    ZTest zTest() const { return zTest_; }
    CullMode cull() const { return cull_; }
    int maximumLOD() const { return lod_; }
    /// Whether the fallback variant is in use under the current global LOD.
    bool usesFallback() const { return lod_ > globalMaximumLOD; }

    const std::vector<ShaderProperty>& properties() const { return properties_; }
    const ShaderProperty* FindProperty(const std::string& name) const;
    /// Names of global values (Shader::SetGlobal*) the shader reads.
    const std::vector<std::string>& globals() const { return globals_; }

    const std::string& common() const { return common_; }
    const std::string& vertex() const { return vertex_; }
    const std::string& fragment() const { return fragment_; }
    uint64_t version() const { return version_; }

    /// Highest shader detail used everywhere (300 full, 200 low); shaders above it use their fallback.
    static inline int globalMaximumLOD = 1000;

    // Global values in one uniform block (every shader can read them with "#pragma global NAME").
    static void SetGlobalFloat(const std::string& name, float v);
    static void SetGlobalColor(const std::string& name, const Color& c);
    static Color GetGlobalColor(const std::string& name);
    static void SetGlobalVector(const std::string& name, const Vector4& v);
    static void SetGlobalTexture(const std::string& name, std::shared_ptr<Texture> t);
    static float GetGlobalFloat(const std::string& name);
    static Vector4 GetGlobalVector(const std::string& name);
    static std::shared_ptr<Texture> GetGlobalTexture(const std::string& name);
    /// Slot of a global in the block (assigned on first use), -1 past the block's size.
    static int GlobalSlot(const std::string& name);
    static const std::vector<Vector4>& GlobalSlots();
    static const std::map<std::string, std::shared_ptr<Texture>>& GlobalTextures();
    static constexpr int kMaxGlobals = 96;

    /// Compiled variants, keyed by keyword set and fallback (GL backend).
    std::map<std::string, std::unique_ptr<ShaderProgram>>& programs() const { return programs_; }
    Shader();
    ~Shader() override;

private:
    std::string common_, vertex_, fragment_;
    int queue_ = 2000;
    BlendMode blend_ = BlendMode::Off;
    bool zWrite_ = true;
    ZTest zTest_ = ZTest::LessEqual;
    CullMode cull_ = CullMode::Back;
    int lod_ = 100;
    std::vector<ShaderProperty> properties_;
    std::vector<std::string> globals_;
    uint64_t version_ = 1;
    mutable std::map<std::string, std::unique_ptr<ShaderProgram>> programs_;
};

}  // namespace eng
