// The GL backend's resources: shader programs, textures, meshes and render targets on the GPU.
#include "engine/render/gl/GLBackend.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/GpuTypes.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GLState.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace eng {

// Names made in a context that is gone may belong to live objects of the current one: never queued.
ShaderProgram::~ShaderProgram() {
    if (generation == GLBackend::generation()) GpuTrash::Program(program);
}

// CreateTarget fills either fbo or the six faceFbo, and depth only when the texture asks for it,
// so this also runs over fields that never received a name.
GpuRenderTarget::~GpuRenderTarget() {
    if (generation != GLBackend::generation()) return;
    GpuTrash::Framebuffer(fbo);
    for (unsigned f : faceFbo) GpuTrash::Framebuffer(f);
    GpuTrash::Texture(color);
    GpuTrash::Renderbuffer(depth);
}

namespace gl {
namespace {

// GLSL wants the version directive ahead of all other code, so Program() puts this first and adds
// its defines after it.
const char* kVersion = "#version 330 core\n";

// The block must match GlobalBlock in GLState.h field for field: it holds only mat4 and vec4, so
// std140 adds no padding, and the array lengths 8 and 96 have to equal kMaxPointLights and
// Shader::kMaxGlobals. The instance matrices take four locations each, 6 to 9 and 10 to 13, right
// after the vertex inputs. Linear fog with y = 10 and z = 50 gives (50 - 30) / 40 = 0.5 at
// distance 30. A point light with w = 10 at distance 5 has atten 0.5, which is squared to 0.25.
const char* kPrelude = R"(layout(std140) uniform ZelGlobals {
    mat4 zel_MatrixV;
    mat4 zel_MatrixP;
    mat4 zel_MatrixVP;
    mat4 zel_MatrixInvV;
    vec4 zel_CameraPos;
    vec4 zel_ScreenParams;
    vec4 zel_Time;
    vec4 zel_Ambient;
    vec4 zel_FogColor;
    vec4 zel_FogParams;
    vec4 zel_SunDir;
    vec4 zel_SunColor;
    vec4 zel_LightCount;
    vec4 zel_PointPos[8];
    vec4 zel_PointColor[8];
    vec4 zel_Globals[96];
};
#ifndef ZEL_INSTANCED
uniform mat4 zel_ObjectToWorld;
uniform mat4 zel_WorldToObject;
#else
layout(location = 6) in mat4 zel_InstanceObjectToWorld;
layout(location = 10) in mat4 zel_InstanceWorldToObject;
#define zel_ObjectToWorld zel_InstanceObjectToWorld
#define zel_WorldToObject zel_InstanceWorldToObject
#endif
// Fog factor: 1 = no fog, 0 = all fog colour.
float zel_FogFactor(float dist) {
    float mode = zel_FogParams.x;
    if (mode < 0.5) return 1.0;
    if (mode < 1.5) return clamp((zel_FogParams.z - dist) / max(zel_FogParams.z - zel_FogParams.y, 1e-4), 0.0, 1.0);
    float d = zel_FogParams.w * dist;
    if (mode < 2.5) return clamp(exp(-d), 0.0, 1.0);
    return clamp(exp(-d * d), 0.0, 1.0);
}
vec3 zel_ApplyFog(vec3 c, float dist) { return mix(zel_FogColor.rgb, c, zel_FogFactor(dist)); }
// Sun plus point lights, Lambert, in world space.
vec3 zel_Lighting(vec3 worldPos, vec3 n) {
    vec3 light = zel_Ambient.rgb;
    light += zel_SunColor.rgb * max(dot(n, zel_SunDir.xyz), 0.0);
#ifndef ZEL_NO_POINT_LIGHTS
    int count = int(zel_LightCount.x);
    for (int i = 0; i < count; ++i) {
        vec3 d = zel_PointPos[i].xyz - worldPos;
        float dist = length(d);
        float atten = clamp(1.0 - dist / max(zel_PointPos[i].w, 1e-4), 0.0, 1.0);
        light += zel_PointColor[i].rgb * max(dot(n, d / max(dist, 1e-4)), 0.0) * atten * atten;
    }
#endif
    return light;
}
)";

// The locations are the attribute indices SetVertexLayout enables and the bit numbers VertexLayout
// sets, so all three change together. This text follows shader.common() in the vertex source, so
// common code cannot use these names directly.
const char* kVertexInputs = R"(
layout(location = 0) in vec3 zel_Vertex;
layout(location = 1) in vec3 zel_Normal;
layout(location = 2) in vec4 zel_Tangent;
layout(location = 3) in vec2 zel_UV;
layout(location = 4) in vec2 zel_UV2;
layout(location = 5) in vec4 zel_Color;
)";

// Returns 0 on failure, after logging the message and deleting the shader, so the caller has
// nothing to free. A log longer than the buffer is cut short.
unsigned Compile(GLenum type, const std::string& src, const std::string& name) {
    unsigned sh = glCreateShader(type);
    const char* p = src.c_str();
    glShaderSource(sh, 1, &p, nullptr);
    glCompileShader(sh);
    GLint ok = 0;
    glGetShaderiv(sh, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[4096];
        glGetShaderInfoLog(sh, sizeof log, nullptr, log);
        Log::Error("Shader " + name + (type == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") + ": " + log);
        glDeleteShader(sh);
        return 0;
    }
    return sh;
}

GLenum WrapGL(TextureWrapMode w) {
    return w == TextureWrapMode::Repeat ? GL_REPEAT : w == TextureWrapMode::Mirror ? GL_MIRRORED_REPEAT : GL_CLAMP_TO_EDGE;
}

// Works on the texture bound to target at the time of the call. mips must be true only if the mip
// chain exists: with a mipmap filter and no full chain GL treats the texture as incomplete and it
// does not sample properly.
void ApplySampler(GLenum target, const Texture& t, bool mips) {
    GLenum mag = t.filterMode() == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    GLenum min = mag;
    if (mips) {
        min = t.filterMode() == FilterMode::Point      ? GL_NEAREST_MIPMAP_NEAREST
              : t.filterMode() == FilterMode::Bilinear ? GL_LINEAR_MIPMAP_NEAREST
                                                       : GL_LINEAR_MIPMAP_LINEAR;
    }
    glTexParameteri(target, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(min));
    glTexParameteri(target, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(mag));
    glTexParameteri(target, GL_TEXTURE_WRAP_S, static_cast<GLint>(WrapGL(t.wrapMode())));
    glTexParameteri(target, GL_TEXTURE_WRAP_T, static_cast<GLint>(WrapGL(t.wrapMode())));
    if (target == GL_TEXTURE_CUBE_MAP) glTexParameteri(target, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
}

// Fills level 0 of the bound texture, or of one cube face when target names a face. GL reads w * h
// texels from px, so it must hold at least that many.
void UploadTexels(GLenum target, TextureFormat fmt, int w, int h, const std::vector<Color>& px) {
    if (fmt == TextureFormat::RGBAFloat) {
        glTexImage2D(target, 0, GL_RGBA32F, w, h, 0, GL_RGBA, GL_FLOAT, px.data());
        return;
    }
    std::vector<uint8_t> bytes(px.size() * 4);
    // Clamps and then rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128, and 1.0 becomes 255.5, cut
    // to 255.
    auto toByte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    for (size_t i = 0; i < px.size(); ++i) {
        bytes[i * 4] = toByte(px[i].r);
        bytes[i * 4 + 1] = toByte(px[i].g);
        bytes[i * 4 + 2] = toByte(px[i].b);
        bytes[i * 4 + 3] = toByte(px[i].a);
    }
    // Single-byte rows need not be a multiple of four bytes long. With GL's default alignment of
    // 4, a row 5 texels wide would be read as 8 bytes and the image would shear.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (fmt == TextureFormat::Alpha8) {
        // Single channel in red, swizzled so shaders read it as alpha (white colour).
        std::vector<uint8_t> a(px.size());
        for (size_t i = 0; i < px.size(); ++i) a[i] = bytes[i * 4 + 3];
        glTexImage2D(target, 0, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, a.data());
        if (target == GL_TEXTURE_2D) {
            GLint swz[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
            glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swz);
        }
        return;
    }
    // RGB24 also sends four bytes per texel; the internal format drops the alpha, and shaders then
    // read it as 1.
    glTexImage2D(target, 0, fmt == TextureFormat::RGB24 ? GL_RGB8 : GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bytes.data());
}

}  // namespace
}  // namespace gl

using namespace gl;

uint64_t GLBackend::generation() { return S().generation; }

// A per-material shortcut past the string key that Program() builds. Instancing and point lights
// pick one of four slots, so they are not part of the stamp. The cached pointer is borrowed from
// the shader's program map.
ShaderProgram* GLBackend::ProgramFor(const Material& mat, bool instanced) {
    Shader* sh = mat.shader();
    if (!sh) return nullptr;
    // Everything the variant's key is made of, so a change of any of them looks the variant up again.
    const uint64_t stamp = (((S().generation * 1000003u) ^ sh->version()) * 1000003u ^ mat.keywordsVersion()) * 2u +
                           (sh->usesFallback() ? 1u : 0u) + (GLBackend::vertexShading ? 0u : 0x9e3779b97f4a7c15u);
    const bool lights = S().pointLights;
    Material::ProgramCache& c = mat.programCache[instanced ? 1 : 0][lights ? 1 : 0];
    // A variant that failed is cached as null and so never hits here; each call goes on to
    // Program(), which finds the failed entry without compiling again.
    if (c.shader == sh && c.stamp == stamp && c.program) return c.program;
    ShaderProgram* p = Program(*sh, &mat, instanced, lights);
    c.shader = sh;
    c.stamp = stamp;
    c.program = p;
    return p;
}

// Finds or builds one variant and returns null if it does not compile or link. The shader's map
// owns the result, so callers must not delete it.
ShaderProgram* GLBackend::Program(Shader& shader, const Material* mat, bool instanced, bool pointLights) {
    bool low = shader.usesFallback();
    // An instanced variant without point lights and with the keyword GLOW, with vertex shading on,
    // has the key "|#INST|#NOPL|GLOW". The # keeps built-in parts apart from keywords, which must
    // be valid macro names because they end up in #define lines.
    std::string key = low ? "LOW" : "";
    if (instanced) key += "|#INST";
    if (!pointLights) key += "|#NOPL";
    if (!vertexShading) key += "|#PXFOG";
    if (mat)
        for (const auto& k : mat->keywords()) key += "|" + k;
    auto& progs = shader.programs();
    auto it = progs.find(key);
    if (it != progs.end()) {
        if (it->second->generation == S().generation) return it->second->ok ? it->second.get() : nullptr;
        // Linked in a context that is gone: its name means nothing (or something else) now.
        it->second->program = 0;
        progs.erase(it);
    }
    auto prog = std::make_unique<ShaderProgram>();
    prog->generation = S().generation;
    std::string defines;
    if (low) defines += "#define ZEL_FALLBACK 1\n";
    if (!vertexShading) defines += "#define ZEL_PIXEL_SHADING 1\n";
    if (mat)
        for (const auto& k : mat->keywords()) defines += "#define " + k + " 1\n";
    // Only the vertex stage reads per-instance matrices; the fragment stage keeps the plain declarations.
    // Software GL pays for the point-light loop in every pixel even when it runs no round, so a camera
    // without point lights draws with programs that leave it out.
    const std::string lightsHead = pointLights ? "" : "#define ZEL_NO_POINT_LIGHTS 1\n";
    // Order matters: ZEL_INSTANCED and ZEL_NO_POINT_LIGHTS come before the prelude because it
    // tests them, while the fallback, pixel shading and keyword defines come after it and affect
    // only the shader's own code.
    const std::string vertexHead = std::string(kVersion) + (instanced ? "#define ZEL_INSTANCED 1\n" : "") +
                                   lightsHead + kPrelude + defines + shader.common();
    const std::string fragmentHead = std::string(kVersion) + lightsHead + kPrelude + defines + shader.common();
    unsigned vs = Compile(GL_VERTEX_SHADER, vertexHead + kVertexInputs + shader.vertex(), shader.name());
    // The fragment stage is compiled even if the vertex stage failed, so one attempt logs the
    // errors of both.
    unsigned fs = Compile(GL_FRAGMENT_SHADER, fragmentHead + shader.fragment(), shader.name());
    if (vs && fs) {
        unsigned p = glCreateProgram();
        glAttachShader(p, vs);
        glAttachShader(p, fs);
        glLinkProgram(p);
        GLint ok = 0;
        glGetProgramiv(p, GL_LINK_STATUS, &ok);
        if (!ok) {
            char log[4096];
            glGetProgramInfoLog(p, sizeof log, nullptr, log);
            Log::Error("Shader " + shader.name() + " (link): " + log);
            glDeleteProgram(p);
        } else {
            prog->program = p;
            prog->ok = true;
        }
    }
    // The linked program no longer needs its shader objects. GL only marks an attached shader for
    // deletion and frees it together with the program.
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    if (prog->ok) {
        unsigned p = prog->program;
        GLuint blockIndex = glGetUniformBlockIndex(p, "ZelGlobals");
        // The block index differs between programs, but binding point 0 is common to them, so one
        // buffer bound there feeds every variant.
        if (blockIndex != GL_INVALID_INDEX) glUniformBlockBinding(p, blockIndex, 0);
        prog->locObjectToWorld = glGetUniformLocation(p, "zel_ObjectToWorld");
        prog->locWorldToObject = glGetUniformLocation(p, "zel_WorldToObject");
        if (instanced) {
            // A mat4 attribute spans four consecutive locations; this is the first of them, and
            // the columns follow.
            prog->attrInstanceObjectToWorld = glGetAttribLocation(p, "zel_InstanceObjectToWorld");
            prog->attrInstanceWorldToObject = glGetAttribLocation(p, "zel_InstanceWorldToObject");
        }
        // Sampler units are set with the new program bound; the caller's program goes back after, so
        // a draw that links a variant still sees it as a program change (and sets its matrices).
        const unsigned previous = S().program;
        glUseProgram(p);
        // Units are handed out only to samplers the linked program really uses, and the count runs
        // on into the globals. With three texture properties of which the second is optimised
        // away, the properties get units 0 and 1 and the first global texture gets 2.
        int unit = 0;
        for (const ShaderProperty& sp : shader.properties()) {
            ShaderProgram::Uniform u;
            // Points at the shader's own property entry, so it is valid only while that list keeps
            // its elements in place.
            u.prop = &sp;
            u.name = sp.name;
            u.arraySize = sp.arraySize;
            u.cube = sp.cube;
            u.isInt = sp.glslType == "int";
            u.vecSize = sp.glslType == "vec4" ? 4 : sp.glslType == "vec3" ? 3 : sp.glslType == "vec2" ? 2 : 0;
            u.defaultBlack = sp.defaultTexture == "black";
            // An array is looked up by its first element, whose location stands for the start of
            // the whole array.
            u.location = glGetUniformLocation(p, (sp.arraySize > 0 ? sp.name + "[0]" : sp.name).c_str());
            if (u.location < 0) continue;  // declared but optimised away
            if (sp.kind == PropertyKind::Texture) {
                u.unit = unit++;
                glUniform1i(u.location, u.unit);
                // The companion uniforms for tiling and texel size are optional; a location of -1
                // means the shader does not use them, and GL ignores writes to it.
                u.stName = sp.name + "_ST";
                u.stLocation = glGetUniformLocation(p, u.stName.c_str());
                u.texelLocation = glGetUniformLocation(p, (sp.name + "_TexelSize").c_str());
            }
            prog->uniforms.push_back(std::move(u));
        }
        for (const std::string& g : shader.globals()) {
            ShaderProgram::Uniform u;
            u.name = g;
            u.location = glGetUniformLocation(p, g.c_str());
            if (u.location < 0) continue;
            // A global is listed by name only, so its type is asked from the linked program. If
            // the lookup fails, type stays 0 and the entry is skipped, as are globals that are not
            // 2D or cube samplers.
            GLint size = 0;
            GLenum type = 0;
            GLuint index = 0;
            const char* nm = g.c_str();
            glGetUniformIndices(p, 1, &nm, &index);
            if (index != GL_INVALID_INDEX) glGetActiveUniform(p, index, 0, nullptr, &size, &type, nullptr);
            if (type != GL_SAMPLER_2D && type != GL_SAMPLER_CUBE) continue;
            u.cube = type == GL_SAMPLER_CUBE;
            u.unit = unit++;
            glUniform1i(u.location, u.unit);
            prog->globalTextures.push_back(std::move(u));
        }
        // S().program was not changed while the units were set, so this brings GL back in line
        // with the cached value.
        glUseProgram(previous);
    }
    ShaderProgram* raw = prog.get();
    // Failed variants are stored too, with ok false, so a broken shader is compiled and logged
    // once per key and context, not on each draw.
    progs[key] = std::move(prog);
    return raw->ok ? raw : nullptr;
}

// Must run before any test of whether the texture is created: it clears created_ along with the
// target, so that callers go on to Create() in the current context. Does nothing without a target
// or when the target is current.
void GLBackend::ForgetStaleTarget(RenderTexture& rt) {
    if (!rt.target_ || rt.target_->generation == S().generation) return;
    GpuRenderTarget& t = *rt.target_;
    t.fbo = t.color = t.depth = 0;
    for (unsigned& f : t.faceFbo) f = 0;
    rt.target_.reset();
    rt.created_ = false;
}

// Uploads the texture if its stored version is out of date and returns its GL name, or 0 for an
// unhandled type or a render texture that could not be created. An upload leaves the texture bound
// to the active unit but a cache hit binds nothing, so callers must bind the name themselves.
unsigned GLBackend::TextureName(Texture& tex) {
    GpuTexture& g = tex.gpu();
    if (g.tex && g.generation != S().generation) {
        g.tex = 0;  // made in a context that is gone
        g.version = 0;
    }
    g.generation = S().generation;
    if (auto* rt = dynamic_cast<RenderTexture*>(&tex)) {
        ForgetStaleTarget(*rt);
        if (!rt->IsCreated()) rt->Create();
        // A render texture's image belongs to its target, so g.tex stays unused for it.
        return rt->target() ? rt->target()->color : 0;
    }
    if (auto* t2 = dynamic_cast<Texture2D*>(&tex)) {
        // Joins both counters in one number: version 2 with sampler version 3 gives 2000009. A
        // change of filter or wrap mode alone therefore sends the texels again as well.
        uint64_t v = t2->version() * 1000003u + t2->samplerVersion();
        if (g.tex && g.version == v) return g.tex;
        if (!g.tex) glGenTextures(1, &g.tex);
        // Only Texture2D uploads are counted; the font atlas and cubemap branches below leave this
        // counter alone.
        ++S().stats.textureUploads;
        glBindTexture(GL_TEXTURE_2D, g.tex);
        // Byte texels take precedence whenever there are any; the format then only chooses between
        // RGB8 and RGBA8.
        if (!t2->texels32().empty()) {
            // Decoded image texels go up as they are.
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexImage2D(GL_TEXTURE_2D, 0, t2->format() == TextureFormat::RGB24 ? GL_RGB8 : GL_RGBA8, t2->width(),
                         t2->height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, t2->texels32().data());
        } else {
            UploadTexels(GL_TEXTURE_2D, t2->format(), t2->width(), t2->height(), t2->texels());
        }
        bool mips = t2->mipmaps() && t2->width() > 1;
        if (mips) glGenerateMipmap(GL_TEXTURE_2D);
        ApplySampler(GL_TEXTURE_2D, tex, mips);
        g.version = v;
        return g.tex;
    }
    if (auto* fa = dynamic_cast<FontAtlas*>(&tex)) {
        // The atlas has a version of its own, and any change to it sends the whole image again, so
        // growth in size needs no special case.
        if (g.tex && g.version == fa->version) return g.tex;
        if (!g.tex) glGenTextures(1, &g.tex);
        glBindTexture(GL_TEXTURE_2D, g.tex);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, fa->width(), fa->height(), 0, GL_RED, GL_UNSIGNED_BYTE, fa->pixels.data());
        GLint swz[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swz);
        ApplySampler(GL_TEXTURE_2D, tex, false);
        g.version = fa->version;
        return g.tex;
    }
    if (auto* cube = dynamic_cast<Cubemap*>(&tex)) {
        uint64_t v = cube->version() * 1000003u + cube->samplerVersion();
        if (g.tex && g.version == v) return g.tex;
        if (!g.tex) glGenTextures(1, &g.tex);
        glBindTexture(GL_TEXTURE_CUBE_MAP, g.tex);
        // faces() must be ordered as GL numbers its cube targets: +X, -X, +Y, -Y, +Z, -Z.
        for (int f = 0; f < 6; ++f)
            UploadTexels(GL_TEXTURE_CUBE_MAP_POSITIVE_X + f, cube->format(), cube->width(), cube->height(),
                         cube->faces()[f]);
        if (cube->mipmaps()) glGenerateMipmap(GL_TEXTURE_CUBE_MAP);
        ApplySampler(GL_TEXTURE_CUBE_MAP, tex, cube->mipmaps());
        g.version = v;
        return g.tex;
    }
    return 0;
}

// Counts capacity, not size, because that is the memory held between uploads. The merge and
// instance buffers in State are not included.
size_t GLBackend::uploadScratchBytes() {
    return S().vertexScratch.capacity() * sizeof(float) + S().indexScratch.capacity() * sizeof(uint32_t);
}

uint32_t gl::VertexLayout(const Mesh& mesh) {
    // Bit 0 is set even for an empty mesh, since positions are part of every layout. A mesh with
    // normals and uv gives 1 + 2 + 8 = 11.
    uint32_t layout = 1;
    if (!mesh.normals().empty()) layout |= 1u << 1;
    if (!mesh.tangents().empty()) layout |= 1u << 2;
    if (!mesh.uv().empty()) layout |= 1u << 3;
    if (!mesh.uv2().empty()) layout |= 1u << 4;
    if (!mesh.colors().empty()) layout |= 1u << 5;
    return layout;
}

namespace {

// Position, normal, tangent, uv, uv2, colour: float components of each.
constexpr int kAttribSizes[6] = {3, 3, 4, 2, 2, 4};

static_assert(sizeof(Vector3) == 12 && sizeof(Vector4) == 16 && sizeof(Vector2) == 8 && sizeof(Color) == 16,
              "vertex streams are copied as packed floats");

// Points the bound vertex array at the attributes the layout holds; the others are switched off so
// the shader reads their defaults.
void SetVertexLayout(GpuMesh& g, uint32_t layout) {
    // The stride has to be complete before the first pointer is set. Layout 11 holds 3 + 3 + 2
    // floats, so the stride is 32 bytes and the offsets are 0, 12 and 24.
    uint32_t stride = 0;
    for (int a = 0; a < 6; ++a)
        if (layout & (1u << a)) stride += static_cast<uint32_t>(kAttribSizes[a]) * sizeof(float);
    // glVertexAttribPointer records the buffer bound at that moment in the vertex array, so this
    // bind has to come first.
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    size_t offset = 0;
    for (int a = 0; a < 6; ++a) {
        const GLuint loc = static_cast<GLuint>(a);
        if (!(layout & (1u << a))) {
            glDisableVertexAttribArray(loc);
            continue;
        }
        glEnableVertexAttribArray(loc);
        glVertexAttribPointer(loc, kAttribSizes[a], GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                              reinterpret_cast<void*>(offset));
        offset += static_cast<size_t>(kAttribSizes[a]) * sizeof(float);
    }
    g.layout = layout;
    g.stride = stride;
}

// Copies one attribute stream into the interleaved staging; vertices past the stream's end get
// `fill` (a stream shorter than the positions).
template <class T>
void Interleave(float* dst, size_t stride, size_t n, const std::vector<T>& src, int comps, float fill) {
    // stride counts floats, not bytes, and dst starts at this attribute's place in the first
    // vertex. Entries of src past n are ignored.
    for (size_t i = 0; i < n; ++i, dst += stride) {
        if (i < src.size()) std::memcpy(dst, &src[i], static_cast<size_t>(comps) * sizeof(float));
        else std::fill(dst, dst + comps, fill);
    }
}

}  // namespace

// Brings the mesh's GPU copy up to date and leaves its vertex array bound, even when nothing had
// to be sent. Vertices and indices have separate versions, so changing one does not send the
// other.
void GLBackend::UploadMesh(const Mesh& mesh) {
    auto& slot = mesh.gpu();
    if (slot && slot->generation != S().generation) {
        slot->vao = slot->vbo = slot->ibo = 0;  // made in a context that is gone
        slot.reset();
    }
    if (!slot) {
        slot = std::make_unique<GpuMesh>();
        slot->generation = S().generation;
    }
    GpuMesh& g = *slot;
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
        glBindVertexArray(g.vao);
        // The element buffer binding is stored in the vertex array, so it is made while that array
        // is bound.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    } else {
        glBindVertexArray(g.vao);
    }
    // A change of both vertices and indices counts as one upload.
    if (g.vertexVersion != mesh.vertexVersion() || g.indexVersion != mesh.indexVersion()) ++S().stats.meshUploads;
    if (g.vertexVersion != mesh.vertexVersion()) {
        const uint32_t layout = VertexLayout(mesh);
        // Also sets g.stride, which the staging size below is computed from, so it must come
        // before that.
        if (layout != g.layout) SetVertexLayout(g, layout);
        const size_t n = mesh.vertices().size();
        const size_t stride = g.stride / sizeof(float);
        std::vector<float>& data = S().vertexScratch;
        data.resize(n * stride);
        float* d = data.data();
        // d moves forward by each stream's float count in the same order as SetVertexLayout adds
        // up its offsets; the two must stay in step. Missing colours are filled with 1, opaque
        // white, and the other streams with 0.
        Interleave(d, stride, n, mesh.vertices(), 3, 0.0f);
        d += 3;
        if (layout & (1u << 1)) Interleave(d, stride, n, mesh.normals(), 3, 0.0f), d += 3;
        if (layout & (1u << 2)) Interleave(d, stride, n, mesh.tangents(), 4, 0.0f), d += 4;
        if (layout & (1u << 3)) Interleave(d, stride, n, mesh.uv(), 2, 0.0f), d += 2;
        if (layout & (1u << 4)) Interleave(d, stride, n, mesh.uv2(), 2, 0.0f), d += 2;
        if (layout & (1u << 5)) Interleave(d, stride, n, mesh.colors(), 4, 1.0f);
        const size_t bytes = data.size() * sizeof(float);
        S().stats.meshUploadBytes += static_cast<int64_t>(bytes);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        // The buffer is reallocated when it is too small or more than four times too large, and
        // otherwise rewritten in place. With a capacity of 4000 bytes, 4100 reallocates, 1000
        // still reuses it and 999 shrinks it.
        if (bytes > g.vertexBytesCapacity || bytes < g.vertexBytesCapacity / 4) {
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data.data(), GL_DYNAMIC_DRAW);
            g.vertexBytesCapacity = static_cast<uint32_t>(bytes);
        } else {
            glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data.data());
        }
        g.vertexVersion = mesh.vertexVersion();
        // The driver keeps its own copy: a big mesh's staging goes (the per-frame ones are small).
        if (data.capacity() * sizeof(float) > GLBackend::uploadScratchKeptBytes) std::vector<float>().swap(data);
    }
    if (g.indexVersion != mesh.indexVersion()) {
        // Sub-meshes back to back in one index buffer.
        std::vector<uint32_t>& all = S().indexScratch;
        all.clear();
        g.subMeshes.clear();
        // Ranges count indices, not bytes: sub-meshes with 6 and 9 indices become {0, 6} and {6,
        // 9}. The index values are copied unchanged, since all sub-meshes share one vertex buffer.
        uint32_t first = 0;
        for (int s = 0; s < mesh.subMeshCount(); ++s) {
            const std::vector<uint32_t>& tris = mesh.GetTriangles(s);
            all.insert(all.end(), tris.begin(), tris.end());
            uint32_t count = static_cast<uint32_t>(tris.size());
            g.subMeshes.push_back({first, count});
            first += count;
        }
        // This changes the bound vertex array, so the mesh's own array must still be bound here.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        if (all.size() > g.indexCapacity || all.size() < g.indexCapacity / 4) {
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(all.size() * 4), all.data(), GL_DYNAMIC_DRAW);
            g.indexCapacity = static_cast<uint32_t>(all.size());
        } else {
            glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(all.size() * 4), all.data());
        }
        g.indexVersion = mesh.indexVersion();
        if (all.capacity() * sizeof(uint32_t) > GLBackend::uploadScratchKeptBytes) std::vector<uint32_t>().swap(all);
    }
}

// Builds the colour texture, the optional depth buffer and the framebuffers. If the backend is not
// ready the old target stays as it is; after any later failure the texture has no target.
bool GLBackend::CreateTarget(RenderTexture& rt) {
    if (!S().ready) return false;
    auto& t = rt.target_;
    // Replacing the pointer destroys a previous target, whose destructor hands its names to
    // GpuTrash if they belong to this context.
    t = std::make_unique<GpuRenderTarget>();
    t->generation = S().generation;
    t->width = rt.width();
    t->height = rt.height();
    const bool cube = rt.dimension() == TextureDimension::Cube;
    const GLenum target = cube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D;
    // Float targets are stored as 16-bit floats, unlike uploaded float textures, which keep 32
    // bits.
    GLint internal = rt.format() == TextureFormat::RGBAFloat ? GL_RGBA16F
                     : rt.format() == TextureFormat::RGB24   ? GL_RGB8
                                                             : GL_RGBA8;
    GLenum type = rt.format() == TextureFormat::RGBAFloat ? GL_FLOAT : GL_UNSIGNED_BYTE;
    glGenTextures(1, &t->color);
    glBindTexture(target, t->color);
    if (cube) {
        for (int f = 0; f < 6; ++f)
            glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + f, 0, internal, t->width, t->height, 0, GL_RGBA, type, nullptr);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, internal, t->width, t->height, 0, GL_RGBA, type, nullptr);
    }
    // The image has no defined content yet; this call allocates the smaller levels so that the
    // mipmap filter set next has a complete chain. GenerateMips() fills them from real content.
    if (rt.useMipMap) glGenerateMipmap(target);
    ApplySampler(target, rt, rt.useMipMap);
    // A depth of 0 means no depth buffer, 1 to 23 gives 16 bits, and 24 or more gives 24 bits.
    if (rt.depth() > 0) {
        glGenRenderbuffers(1, &t->depth);
        glBindRenderbuffer(GL_RENDERBUFFER, t->depth);
        glRenderbufferStorage(GL_RENDERBUFFER, rt.depth() >= 24 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16,
                              t->width, t->height);
    }
    // The six framebuffers of a cube share one depth buffer, so depth written for one face is
    // still there for the next unless it is cleared.
    auto makeFbo = [&](unsigned& fbo, GLenum attachTarget) {
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, attachTarget, t->color, 0);
        if (t->depth) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t->depth);
        return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    };
    bool ok = true;
    if (cube) {
        for (int f = 0; f < 6; ++f) ok &= makeFbo(t->faceFbo[f], GL_TEXTURE_CUBE_MAP_POSITIVE_X + f);
    } else {
        ok = makeFbo(t->fbo, GL_TEXTURE_2D);
    }
    // Framebuffer 0 is left bound, so code that was drawing into another target has to bind it
    // again.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        Log::Error("RenderTexture '" + rt.name() + "': framebuffer incomplete");
        // The destructor hands over whatever names were made before the failure.
        t.reset();
        return false;
    }
    return true;
}

void GLBackend::GenerateMips(RenderTexture& rt) {
    if (!rt.target()) return;
    GLenum target = rt.dimension() == TextureDimension::Cube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D;
    glBindTexture(target, rt.target()->color);
    glGenerateMipmap(target);
}

// A null target means the screen: the window's framebuffer, or the off-screen texture when there
// is no window. On success w and h receive the size, but the viewport is left to the caller; on
// failure they are not touched.
bool GLBackend::BindTarget(RenderTexture* target, int face, int& w, int& h) {
    State& s = S();
    if (!target && !s.windowed) target = s.screen.get();
    if (!target) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        w = s.screenW;
        h = s.screenH;
        return true;
    }
    ForgetStaleTarget(*target);
    if (!target->IsCreated() && !target->Create()) return false;
    GpuRenderTarget* t = target->target();
    // face matters only for cubes and is clamped, so -1 selects face 0 and 7 selects face 5.
    unsigned fbo = target->dimension() == TextureDimension::Cube ? t->faceFbo[std::clamp(face, 0, 5)] : t->fbo;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    w = t->width;
    h = t->height;
    return true;
}

// Leaves the target bound as the current framebuffer. Rows come bottom first, as GL delivers them.
// On failure the result is empty and w and h are 0.
std::vector<Color> GLBackend::ReadPixels(RenderTexture* target, int face, int& w, int& h) {
    std::vector<Color> out;
    if (!S().ready || !BindTarget(target, face, w, h)) {
        w = h = 0;
        return out;
    }
    // The cast comes first so that the product is computed in size_t and cannot overflow int.
    std::vector<float> px(static_cast<size_t>(w) * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_FLOAT, px.data());
    out.resize(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < out.size(); ++i) out[i] = Color(px[i * 4], px[i * 4 + 1], px[i * 4 + 2], px[i * 4 + 3]);
    return out;
}

// The byte version reads straight into out with no conversion pass, and a caller that passes the
// same vector again reuses its storage.
bool GLBackend::ReadPixels32(RenderTexture* target, int face, int& w, int& h, std::vector<Color32>& out) {
    if (!S().ready || !BindTarget(target, face, w, h)) {
        w = h = 0;
        out.clear();
        return false;
    }
    static_assert(sizeof(Color32) == 4, "Color32 is read as packed RGBA bytes");
    out.resize(static_cast<size_t>(w) * h);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    return true;
}

}  // namespace eng
