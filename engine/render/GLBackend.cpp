#include "engine/render/GLBackend.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/GpuTypes.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace eng {

ShaderProgram::~ShaderProgram() { GpuTrash::Program(program); }

GpuRenderTarget::~GpuRenderTarget() {
    GpuTrash::Framebuffer(fbo);
    for (unsigned f : faceFbo) GpuTrash::Framebuffer(f);
    GpuTrash::Texture(color);
    GpuTrash::Renderbuffer(depth);
}

namespace {

constexpr int kMaxPointLights = 8;

// Mirrors the std140 block every shader sees as ZelGlobals.
struct GlobalBlock {
    float matrixV[16], matrixP[16], matrixVP[16], matrixInvV[16];
    float cameraPos[4], screenParams[4], time[4], ambient[4], fogColor[4], fogParams[4];
    float sunDir[4], sunColor[4], lightCount[4];
    float pointPos[kMaxPointLights][4];
    float pointColor[kMaxPointLights][4];
    float globals[Shader::kMaxGlobals][4];
};

const char* kPrelude = R"(#version 330 core
layout(std140) uniform ZelGlobals {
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
uniform mat4 zel_ObjectToWorld;
uniform mat4 zel_WorldToObject;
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
    int count = int(zel_LightCount.x);
    for (int i = 0; i < count; ++i) {
        vec3 d = zel_PointPos[i].xyz - worldPos;
        float dist = length(d);
        float atten = clamp(1.0 - dist / max(zel_PointPos[i].w, 1e-4), 0.0, 1.0);
        light += zel_PointColor[i].rgb * max(dot(n, d / max(dist, 1e-4)), 0.0) * atten * atten;
    }
    return light;
}
)";

const char* kVertexInputs = R"(
layout(location = 0) in vec3 zel_Vertex;
layout(location = 1) in vec3 zel_Normal;
layout(location = 2) in vec4 zel_Tangent;
layout(location = 3) in vec2 zel_UV;
layout(location = 4) in vec2 zel_UV2;
layout(location = 5) in vec4 zel_Color;
)";

struct State {
    bool ready = false;
    unsigned ubo = 0;
    unsigned blitVao = 0, blitVbo = 0;
    bool windowed = false;
    int screenW = 1280, screenH = 720;
    std::shared_ptr<RenderTexture> screen;
    std::shared_ptr<Material> blitMaterial;
    RenderStats stats;
    GlobalBlock block{};
    // Cached GL state.
    int blend = -1, cull = -1, zwrite = -1, ztest = -1, frontCW = -1;
    unsigned program = 0;
};

State& S() {
    static State* s = new State();
    return *s;
}

void CopyMatrix(float* dst, const Matrix4x4& m) { std::memcpy(dst, m.m, sizeof(float) * 16); }
void Copy4(float* dst, float a, float b, float c, float d) {
    dst[0] = a;
    dst[1] = b;
    dst[2] = c;
    dst[3] = d;
}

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

void SetBlend(BlendMode b) {
    State& s = S();
    int v = static_cast<int>(b);
    if (s.blend == v) return;
    s.blend = v;
    if (b == BlendMode::Off) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    switch (b) {
        case BlendMode::Alpha: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        case BlendMode::Additive: glBlendFunc(GL_SRC_ALPHA, GL_ONE); break;
        case BlendMode::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        case BlendMode::Multiply: glBlendFunc(GL_DST_COLOR, GL_ZERO); break;
        default: break;
    }
}

void SetRasterState(const Shader& sh, bool mirrored) {
    State& s = S();
    SetBlend(sh.blend());
    int cull = static_cast<int>(sh.cull());
    if (s.cull != cull) {
        s.cull = cull;
        if (sh.cull() == CullMode::Off) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            glCullFace(sh.cull() == CullMode::Back ? GL_BACK : GL_FRONT);
        }
    }
    int front = mirrored ? 0 : 1;  // our triangles are clockwise from the front
    if (s.frontCW != front) {
        s.frontCW = front;
        glFrontFace(mirrored ? GL_CCW : GL_CW);
    }
    int zw = sh.zWrite() ? 1 : 0;
    if (s.zwrite != zw) {
        s.zwrite = zw;
        glDepthMask(zw ? GL_TRUE : GL_FALSE);
    }
    int zt = static_cast<int>(sh.zTest());
    if (s.ztest != zt) {
        s.ztest = zt;
        switch (sh.zTest()) {
            case ZTest::LessEqual: glDepthFunc(GL_LEQUAL); break;
            case ZTest::Less: glDepthFunc(GL_LESS); break;
            case ZTest::Always: glDepthFunc(GL_ALWAYS); break;
            case ZTest::Greater: glDepthFunc(GL_GREATER); break;
        }
    }
}

void ResetStateCache() {
    State& s = S();
    s.blend = s.cull = s.zwrite = s.ztest = s.frontCW = -1;
    s.program = 0;
}

GLenum WrapGL(TextureWrapMode w) {
    return w == TextureWrapMode::Repeat ? GL_REPEAT : w == TextureWrapMode::Mirror ? GL_MIRRORED_REPEAT : GL_CLAMP_TO_EDGE;
}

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

void UploadTexels(GLenum target, TextureFormat fmt, int w, int h, const std::vector<Color>& px) {
    if (fmt == TextureFormat::RGBAFloat) {
        glTexImage2D(target, 0, GL_RGBA32F, w, h, 0, GL_RGBA, GL_FLOAT, px.data());
        return;
    }
    std::vector<uint8_t> bytes(px.size() * 4);
    auto toByte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    for (size_t i = 0; i < px.size(); ++i) {
        bytes[i * 4] = toByte(px[i].r);
        bytes[i * 4 + 1] = toByte(px[i].g);
        bytes[i * 4 + 2] = toByte(px[i].b);
        bytes[i * 4 + 3] = toByte(px[i].a);
    }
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
    glTexImage2D(target, 0, fmt == TextureFormat::RGB24 ? GL_RGB8 : GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bytes.data());
}

}  // namespace

RenderStats& GLBackend::stats() { return S().stats; }
bool GLBackend::ready() { return S().ready; }

bool GLBackend::Init() {
    State& s = S();
    if (epoxy_gl_version() < 33) {
        Log::Error("OpenGL 3.3 is not available (version " + std::to_string(epoxy_gl_version()) + ")");
        return false;
    }
    glGenBuffers(1, &s.ubo);
    glBindBuffer(GL_UNIFORM_BUFFER, s.ubo);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(GlobalBlock), nullptr, GL_DYNAMIC_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, s.ubo);
    // Full-screen quad for blits: clip-space positions with uv.
    const float quad[] = {-1, -1, 0, 0, 0, 1, -1, 0, 1, 0, -1, 1, 0, 0, 1, 1, 1, 0, 1, 1};
    glGenVertexArrays(1, &s.blitVao);
    glGenBuffers(1, &s.blitVbo);
    glBindVertexArray(s.blitVao);
    glBindBuffer(GL_ARRAY_BUFFER, s.blitVbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 20, nullptr);
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, 20, reinterpret_cast<void*>(12));
    glVertexAttrib4f(5, 1, 1, 1, 1);
    glVertexAttrib3f(1, 0, 0, -1);
    glBindVertexArray(0);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_CUBE_MAP_SEAMLESS);
    ResetStateCache();
    s.ready = true;
    return true;
}

void GLBackend::Shutdown() {
    State& s = S();
    if (!s.ready) return;
    s.screen.reset();
    s.blitMaterial.reset();
    glDeleteBuffers(1, &s.ubo);
    glDeleteBuffers(1, &s.blitVbo);
    glDeleteVertexArrays(1, &s.blitVao);
    s.ubo = s.blitVbo = s.blitVao = 0;
    GpuTrash::Flush();
    s.ready = false;
}

void GLBackend::BeginFrame() {
    GpuTrash::Flush();
    S().stats = RenderStats{};
}

void GLBackend::SetScreen(bool windowed, int width, int height) {
    State& s = S();
    s.windowed = windowed;
    s.screenW = std::max(1, width);
    s.screenH = std::max(1, height);
    if (!windowed && (!s.screen || s.screen->width() != s.screenW || s.screen->height() != s.screenH)) {
        s.screen = Object::New<RenderTexture>(s.screenW, s.screenH, 24);
        s.screen->SetName("Screen");
    }
}

RenderTexture* GLBackend::offscreenScreen() { return S().windowed ? nullptr : S().screen.get(); }

ShaderProgram* GLBackend::Program(Shader& shader, const Material* mat) {
    bool low = shader.usesFallback();
    std::string key = low ? "LOW" : "";
    if (mat)
        for (const auto& k : mat->keywords()) key += "|" + k;
    auto& progs = shader.programs();
    auto it = progs.find(key);
    if (it != progs.end()) return it->second->ok ? it->second.get() : nullptr;
    auto prog = std::make_unique<ShaderProgram>();
    std::string defines;
    if (low) defines += "#define ZEL_FALLBACK 1\n";
    if (mat)
        for (const auto& k : mat->keywords()) defines += "#define " + k + " 1\n";
    std::string head = std::string(kPrelude) + defines + shader.common();
    unsigned vs = Compile(GL_VERTEX_SHADER, head + kVertexInputs + shader.vertex(), shader.name());
    unsigned fs = Compile(GL_FRAGMENT_SHADER, head + shader.fragment(), shader.name());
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
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    if (prog->ok) {
        unsigned p = prog->program;
        GLuint blockIndex = glGetUniformBlockIndex(p, "ZelGlobals");
        if (blockIndex != GL_INVALID_INDEX) glUniformBlockBinding(p, blockIndex, 0);
        prog->locObjectToWorld = glGetUniformLocation(p, "zel_ObjectToWorld");
        prog->locWorldToObject = glGetUniformLocation(p, "zel_WorldToObject");
        glUseProgram(p);
        S().program = p;
        int unit = 0;
        for (const ShaderProperty& sp : shader.properties()) {
            ShaderProgram::Uniform u;
            u.prop = &sp;
            u.name = sp.name;
            u.arraySize = sp.arraySize;
            u.cube = sp.cube;
            u.isInt = sp.glslType == "int";
            u.location = glGetUniformLocation(p, (sp.arraySize > 0 ? sp.name + "[0]" : sp.name).c_str());
            if (u.location < 0) continue;  // declared but optimised away
            if (sp.kind == PropertyKind::Texture) {
                u.unit = unit++;
                glUniform1i(u.location, u.unit);
                u.stLocation = glGetUniformLocation(p, (sp.name + "_ST").c_str());
                u.texelLocation = glGetUniformLocation(p, (sp.name + "_TexelSize").c_str());
            }
            prog->uniforms.push_back(std::move(u));
        }
        for (const std::string& g : shader.globals()) {
            ShaderProgram::Uniform u;
            u.name = g;
            u.location = glGetUniformLocation(p, g.c_str());
            if (u.location < 0) continue;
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
    }
    ShaderProgram* raw = prog.get();
    progs[key] = std::move(prog);
    return raw->ok ? raw : nullptr;
}

unsigned GLBackend::TextureName(Texture& tex) {
    GpuTexture& g = tex.gpu();
    if (auto* rt = dynamic_cast<RenderTexture*>(&tex)) {
        if (!rt->IsCreated()) rt->Create();
        return rt->target() ? rt->target()->color : 0;
    }
    if (auto* t2 = dynamic_cast<Texture2D*>(&tex)) {
        uint64_t v = t2->version() * 1000003u + t2->samplerVersion();
        if (g.tex && g.version == v) return g.tex;
        if (!g.tex) glGenTextures(1, &g.tex);
        glBindTexture(GL_TEXTURE_2D, g.tex);
        UploadTexels(GL_TEXTURE_2D, t2->format(), t2->width(), t2->height(), t2->texels());
        bool mips = t2->mipmaps() && t2->width() > 1;
        if (mips) glGenerateMipmap(GL_TEXTURE_2D);
        ApplySampler(GL_TEXTURE_2D, tex, mips);
        g.version = v;
        return g.tex;
    }
    if (auto* fa = dynamic_cast<FontAtlas*>(&tex)) {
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

void GLBackend::UploadMesh(const Mesh& mesh) {
    auto& slot = mesh.gpu();
    if (!slot) slot = std::make_unique<GpuMesh>();
    GpuMesh& g = *slot;
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
        glBindVertexArray(g.vao);
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        const GLsizei stride = 18 * sizeof(float);
        const int sizes[6] = {3, 3, 4, 2, 2, 4};
        size_t offset = 0;
        for (int a = 0; a < 6; ++a) {
            glEnableVertexAttribArray(static_cast<GLuint>(a));
            glVertexAttribPointer(static_cast<GLuint>(a), sizes[a], GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(offset));
            offset += static_cast<size_t>(sizes[a]) * sizeof(float);
        }
    } else {
        glBindVertexArray(g.vao);
    }
    if (g.vertexVersion != mesh.vertexVersion()) {
        const size_t n = mesh.vertices().size();
        std::vector<float> data(n * 18);
        const auto& nr = mesh.normals();
        const auto& tg = mesh.tangents();
        const auto& uv = mesh.uv();
        const auto& uv2 = mesh.uv2();
        const auto& col = mesh.colors();
        for (size_t i = 0; i < n; ++i) {
            float* d = &data[i * 18];
            const Vector3& p = mesh.vertices()[i];
            d[0] = p.x, d[1] = p.y, d[2] = p.z;
            if (i < nr.size()) d[3] = nr[i].x, d[4] = nr[i].y, d[5] = nr[i].z;
            if (i < tg.size()) d[6] = tg[i].x, d[7] = tg[i].y, d[8] = tg[i].z, d[9] = tg[i].w;
            if (i < uv.size()) d[10] = uv[i].x, d[11] = uv[i].y;
            if (i < uv2.size()) d[12] = uv2[i].x, d[13] = uv2[i].y;
            if (i < col.size()) {
                d[14] = col[i].r, d[15] = col[i].g, d[16] = col[i].b, d[17] = col[i].a;
            } else {
                d[14] = d[15] = d[16] = d[17] = 1.0f;
            }
        }
        glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
        if (n > g.vertexCapacity || n < g.vertexCapacity / 4) {
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                         GL_DYNAMIC_DRAW);
            g.vertexCapacity = static_cast<uint32_t>(n);
        } else {
            glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data());
        }
        g.vertexVersion = mesh.vertexVersion();
    }
    if (g.indexVersion != mesh.indexVersion()) {
        std::vector<uint32_t> all = mesh.triangles();
        g.subMeshes.clear();
        uint32_t first = 0;
        for (int s = 0; s < mesh.subMeshCount(); ++s) {
            uint32_t count = static_cast<uint32_t>(mesh.GetTriangles(s).size());
            g.subMeshes.push_back({first, count});
            first += count;
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
        if (all.size() > g.indexCapacity || all.size() < g.indexCapacity / 4) {
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(all.size() * 4), all.data(), GL_DYNAMIC_DRAW);
            g.indexCapacity = static_cast<uint32_t>(all.size());
        } else {
            glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(all.size() * 4), all.data());
        }
        g.indexVersion = mesh.indexVersion();
    }
}

bool GLBackend::CreateTarget(RenderTexture& rt) {
    if (!S().ready) return false;
    auto& t = rt.target_;
    t = std::make_unique<GpuRenderTarget>();
    t->width = rt.width();
    t->height = rt.height();
    const bool cube = rt.dimension() == TextureDimension::Cube;
    const GLenum target = cube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D;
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
    if (rt.useMipMap) glGenerateMipmap(target);
    ApplySampler(target, rt, rt.useMipMap);
    if (rt.depth() > 0) {
        glGenRenderbuffers(1, &t->depth);
        glBindRenderbuffer(GL_RENDERBUFFER, t->depth);
        glRenderbufferStorage(GL_RENDERBUFFER, rt.depth() >= 24 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16,
                              t->width, t->height);
    }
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
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        Log::Error("RenderTexture '" + rt.name() + "': framebuffer incomplete");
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

bool GLBackend::BindTarget(RenderTexture* target, int face, int& w, int& h) {
    State& s = S();
    if (!target && !s.windowed) target = s.screen.get();
    if (!target) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        w = s.screenW;
        h = s.screenH;
        return true;
    }
    if (!target->IsCreated() && !target->Create()) return false;
    GpuRenderTarget* t = target->target();
    unsigned fbo = target->dimension() == TextureDimension::Cube ? t->faceFbo[std::clamp(face, 0, 5)] : t->fbo;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    w = t->width;
    h = t->height;
    return true;
}

std::vector<Color> GLBackend::ReadPixels(RenderTexture* target, int face, int& w, int& h) {
    std::vector<Color> out;
    if (!S().ready || !BindTarget(target, face, w, h)) {
        w = h = 0;
        return out;
    }
    std::vector<float> px(static_cast<size_t>(w) * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_FLOAT, px.data());
    out.resize(static_cast<size_t>(w) * h);
    for (size_t i = 0; i < out.size(); ++i) out[i] = Color(px[i * 4], px[i * 4 + 1], px[i * 4 + 2], px[i * 4 + 3]);
    return out;
}

namespace {

struct DrawItem {
    Renderer* renderer;
    Mesh* mesh;
    Material* material;
    int submesh;
    int queue;
    float distance;
};

// Frustum planes (a, b, c, d) from a GL clip matrix; inside when a*x+b*y+c*z+d >= 0.
std::array<Vector4, 6> FrustumPlanes(const Matrix4x4& vp) {
    std::array<Vector4, 6> p;
    Vector4 r0 = vp.GetRow(0), r1 = vp.GetRow(1), r2 = vp.GetRow(2), r3 = vp.GetRow(3);
    p[0] = r3 + r0;
    p[1] = r3 - r0;
    p[2] = r3 + r1;
    p[3] = r3 - r1;
    p[4] = r3 + r2;
    p[5] = r3 - r2;
    return p;
}

bool Visible(const std::array<Vector4, 6>& planes, const Bounds& b) {
    for (const Vector4& p : planes) {
        float r = b.extents.x * std::fabs(p.x) + b.extents.y * std::fabs(p.y) + b.extents.z * std::fabs(p.z);
        float d = p.x * b.center.x + p.y * b.center.y + p.z * b.center.z + p.w;
        if (d + r < 0) return false;
    }
    return true;
}

void FillCameraBlock(const Matrix4x4& view, const Matrix4x4& proj, Vector3 camPos, int w, int h, int cullingMask) {
    State& s = S();
    GlobalBlock& b = s.block;
    CopyMatrix(b.matrixV, view);
    CopyMatrix(b.matrixP, proj);
    CopyMatrix(b.matrixVP, proj * view);
    CopyMatrix(b.matrixInvV, view.inverse());
    Copy4(b.cameraPos, camPos.x, camPos.y, camPos.z, 1);
    Copy4(b.screenParams, static_cast<float>(w), static_cast<float>(h), 1.0f + 1.0f / w, 1.0f + 1.0f / h);
    float t = Time::time();
    Copy4(b.time, t / 20, t, t * 2, t * 3);
    const Color& a = RenderSettings::ambientLight;
    Copy4(b.ambient, a.r, a.g, a.b, a.a);
    const Color& fc = RenderSettings::fogColor;
    Copy4(b.fogColor, fc.r, fc.g, fc.b, fc.a);
    float mode = !RenderSettings::fog ? 0.0f : 1.0f + static_cast<float>(RenderSettings::fogMode);
    Copy4(b.fogParams, mode, RenderSettings::fogStartDistance, RenderSettings::fogEndDistance, RenderSettings::fogDensity);
    Copy4(b.sunDir, 0, 0, 0, 0);
    Copy4(b.sunColor, 0, 0, 0, 0);
    int points = 0;
    bool sun = false;
    for (Light* l : Light::All()) {
        if (!(l->gameObject() && l->isActiveAndEnabled()) || (l->cullingMask & cullingMask) == 0) continue;
        Color c = l->color * l->intensity;
        if (l->type == LightType::Directional) {
            if (sun) continue;
            sun = true;
            Vector3 toLight = l->transform()->forward() * -1.0f;
            Copy4(b.sunDir, toLight.x, toLight.y, toLight.z, 1);
            Copy4(b.sunColor, c.r, c.g, c.b, 1);
        } else if (points < kMaxPointLights) {
            Vector3 p = l->transform()->position();
            Copy4(b.pointPos[points], p.x, p.y, p.z, l->range);
            Copy4(b.pointColor[points], c.r, c.g, c.b, 1);
            ++points;
        }
    }
    Copy4(b.lightCount, static_cast<float>(points), 0, 0, 0);
    const auto& g = Shader::GlobalSlots();
    for (size_t i = 0; i < g.size() && i < static_cast<size_t>(Shader::kMaxGlobals); ++i)
        Copy4(b.globals[i], g[i].x, g[i].y, g[i].z, g[i].w);
    glBindBuffer(GL_UNIFORM_BUFFER, s.ubo);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof(GlobalBlock), &b);
}

void BindTexture(int unit, Texture* t, bool cube) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    unsigned name = t ? GLBackend::TextureName(*t) : 0;
    if (!name && !cube) name = GLBackend::TextureName(*Texture2D::whiteTexture());
    glBindTexture(cube ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D, name);
}

void ApplyMaterial(const ShaderProgram& prog, const Material& mat, const MaterialPropertyBlock* block) {
    const MaterialProperties& mp = mat.properties();
    for (const auto& u : prog.uniforms) {
        const ShaderProperty& sp = *u.prop;
        switch (sp.kind) {
            case PropertyKind::Float: {
                const float* f = block ? block->FindFloat(sp.name) : nullptr;
                if (!f) f = mp.FindFloat(sp.name);
                float v = f ? *f : sp.defaultValue.x;
                if (u.isInt) glUniform1i(u.location, static_cast<int>(v));
                else glUniform1f(u.location, v);
                break;
            }
            case PropertyKind::Vector: {
                const Vector4* v = block ? block->FindVector(sp.name) : nullptr;
                if (!v) v = mp.FindVector(sp.name);
                Vector4 x = v ? *v : sp.defaultValue;
                if (sp.glslType == "vec4") glUniform4f(u.location, x.x, x.y, x.z, x.w);
                else if (sp.glslType == "vec3") glUniform3f(u.location, x.x, x.y, x.z);
                else if (sp.glslType == "vec2") glUniform2f(u.location, x.x, x.y);
                break;
            }
            case PropertyKind::VectorArray: {
                const auto* a = block ? block->FindArray(sp.name) : nullptr;
                if (!a) a = mp.FindArray(sp.name);
                if (a && !a->empty() && sp.glslType == "vec4")
                    glUniform4fv(u.location, static_cast<GLsizei>(std::min<size_t>(a->size(), sp.arraySize)),
                                 &(*a)[0].x);
                break;
            }
            case PropertyKind::Texture: {
                const auto* t = block ? block->FindTexture(sp.name) : nullptr;
                if (!t) t = mp.FindTexture(sp.name);
                Texture* tex = t ? t->get() : nullptr;
                if (!tex && !u.cube) {
                    tex = sp.defaultTexture == "black" ? Texture2D::blackTexture().get() : Texture2D::whiteTexture().get();
                }
                BindTexture(u.unit, tex, u.cube);
                if (u.stLocation >= 0) {
                    const Vector4* st = block ? block->FindVector(sp.name + "_ST") : nullptr;
                    if (!st) st = mp.FindVector(sp.name + "_ST");
                    Vector4 x = st ? *st : Vector4(1, 1, 0, 0);
                    glUniform4f(u.stLocation, x.x, x.y, x.z, x.w);
                }
                if (u.texelLocation >= 0 && tex) {
                    glUniform4f(u.texelLocation, 1.0f / tex->width(), 1.0f / tex->height(),
                                static_cast<float>(tex->width()), static_cast<float>(tex->height()));
                }
                break;
            }
        }
    }
    for (const auto& u : prog.globalTextures) BindTexture(u.unit, Shader::GetGlobalTexture(u.name).get(), u.cube);
}

void UseProgram(unsigned p) {
    if (S().program != p) {
        glUseProgram(p);
        S().program = p;
    }
}

void DrawItems(std::vector<DrawItem>& items, bool mirrored) {
    State& s = S();
    const Material* lastMat = nullptr;
    const Renderer* lastRenderer = nullptr;
    for (const DrawItem& it : items) {
        Shader* sh = it.material->shader();
        ShaderProgram* prog = GLBackend::Program(*sh, it.material);
        if (!prog) continue;
        GLBackend::UploadMesh(*it.mesh);
        const GpuMesh& g = *it.mesh->gpu();
        if (it.submesh >= static_cast<int>(g.subMeshes.size())) continue;
        const auto& range = g.subMeshes[static_cast<size_t>(it.submesh)];
        if (range.count == 0) continue;
        SetRasterState(*sh, mirrored);
        bool newProgram = s.program != prog->program;
        UseProgram(prog->program);
        const MaterialPropertyBlock& block = it.renderer->propertyBlock();
        bool hasBlock = !block.empty();
        if (newProgram || lastMat != it.material || hasBlock || lastRenderer != it.renderer) {
            ApplyMaterial(*prog, *it.material, hasBlock ? &block : nullptr);
            lastMat = it.material;
        }
        if (lastRenderer != it.renderer || newProgram) {
            const Matrix4x4 m = it.renderer->drawMatrix();
            if (prog->locObjectToWorld >= 0) glUniformMatrix4fv(prog->locObjectToWorld, 1, GL_FALSE, m.m);
            if (prog->locWorldToObject >= 0) glUniformMatrix4fv(prog->locWorldToObject, 1, GL_FALSE, m.inverse().m);
            lastRenderer = it.renderer;
        }
        glBindVertexArray(g.vao);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.count), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(range.first) * 4));
        ++s.stats.drawCalls;
    }
    glBindVertexArray(0);
}

// View for a cube face looking along GL's face axis, with GL's face orientation.
Matrix4x4 CubeFaceView(int face, Vector3 eye, bool& mirrored) {
    static const Vector3 fwd[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    static const Vector3 right[6] = {{0, 0, -1}, {0, 0, 1}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {-1, 0, 0}};
    static const Vector3 up[6] = {{0, -1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}, {0, -1, 0}, {0, -1, 0}};
    const Vector3 &f = fwd[face], &r = right[face], &u = up[face];
    mirrored = Vector3::Dot(Vector3::Cross(u, f), r) < 0;
    Matrix4x4 v = Matrix4x4::identity;
    v(0, 0) = r.x, v(0, 1) = r.y, v(0, 2) = r.z, v(0, 3) = -Vector3::Dot(r, eye);
    v(1, 0) = u.x, v(1, 1) = u.y, v(1, 2) = u.z, v(1, 3) = -Vector3::Dot(u, eye);
    v(2, 0) = f.x, v(2, 1) = f.y, v(2, 2) = f.z, v(2, 3) = -Vector3::Dot(f, eye);
    return v;
}

}  // namespace

void GLBackend::RenderCamera(Camera& cam, RenderTexture* target, int face) {
    State& s = S();
    if (!s.ready) return;
    int tw = 0, th = 0;
    if (!BindTarget(target, face, tw, th)) return;
    ++s.stats.cameras;
    Rect r = cam.rect;
    int vx = static_cast<int>(r.x * tw), vy = static_cast<int>(r.y * th);
    int vw = std::max(1, static_cast<int>(r.width * tw)), vh = std::max(1, static_cast<int>(r.height * th));
    bool cubeFace = face >= 0;
    if (cubeFace) vx = vy = 0, vw = tw, vh = th;
    glViewport(vx, vy, vw, vh);
    glEnable(GL_SCISSOR_TEST);
    glScissor(vx, vy, vw, vh);
    if (cam.clearFlags == CameraClearFlags::SolidColor || cam.clearFlags == CameraClearFlags::Skybox) {
        const Color& c = cam.backgroundColor;
        glClearColor(c.r, c.g, c.b, c.a);
        glDepthMask(GL_TRUE);
        s.zwrite = 1;
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (cam.clearFlags == CameraClearFlags::Depth) {
        glDepthMask(GL_TRUE);
        s.zwrite = 1;
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);

    Vector3 eye = cam.transform()->position();
    bool mirrored = false;
    Matrix4x4 view, proj;
    if (cubeFace) {
        view = CubeFaceView(face, eye, mirrored);
        proj = Matrix4x4::Perspective(90.0f, 1.0f, cam.nearClipPlane, cam.farClipPlane);
    } else {
        view = cam.worldToCameraMatrix();
        proj = cam.projectionMatrix();
    }
    FillCameraBlock(view, proj, eye, vw, vh, cam.cullingMask);
    const auto planes = FrustumPlanes(proj * view);
    Vector3 camFwd(view(2, 0), view(2, 1), view(2, 2));

    std::vector<DrawItem> opaque, transparent;
    for (Renderer* rnd : Renderer::All()) {
        GameObject* go = rnd->gameObject();
        if (!go || !rnd->isVisibleToCameras()) continue;
        if (((1u << (go->layer() & 31)) & static_cast<unsigned>(cam.cullingMask)) == 0) continue;
        rnd->PrepareDraw();
        Mesh* mesh = rnd->drawMesh();
        const auto& mats = rnd->sharedMaterials();
        if (!mesh || mats.empty() || mesh->vertexCount() == 0) continue;
        bool mustDraw = false;
        for (const auto& m : mats) mustDraw |= m && m->disableFrustumCulling;
        Bounds wb = rnd->bounds();
        if (!mustDraw && !Visible(planes, wb)) {
            ++s.stats.culled;
            continue;
        }
        float dist = Vector3::Dot(wb.center - eye, camFwd);
        int subs = std::max(mesh->subMeshCount(), 1);
        for (int sm = 0; sm < subs; ++sm) {
            // More materials than sub-meshes draw the last sub-mesh again, as usual.
            Material* mat = mats[static_cast<size_t>(std::min<int>(sm, static_cast<int>(mats.size()) - 1))].get();
            if (!mat || !mat->shader()) continue;
            DrawItem item{rnd, mesh, mat, std::min(sm, mesh->subMeshCount() - 1), mat->renderQueue(), dist};
            (item.queue > 2500 ? transparent : opaque).push_back(item);
        }
        for (size_t extra = static_cast<size_t>(subs); extra < mats.size(); ++extra) {
            Material* mat = mats[extra].get();
            if (!mat || !mat->shader() || mesh->subMeshCount() == 0) continue;
            DrawItem item{rnd, mesh, mat, mesh->subMeshCount() - 1, mat->renderQueue(), dist};
            (item.queue > 2500 ? transparent : opaque).push_back(item);
        }
    }
    std::stable_sort(opaque.begin(), opaque.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.material != b.material) return a.material < b.material;
        return a.renderer->sequence() < b.renderer->sequence();
    });
    std::stable_sort(transparent.begin(), transparent.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.renderer->sortingOrder != b.renderer->sortingOrder) return a.renderer->sortingOrder < b.renderer->sortingOrder;
        if (a.renderer != b.renderer) {
            if (a.distance != b.distance) return a.distance > b.distance;
            return a.renderer->sequence() < b.renderer->sequence();
        }
        return a.submesh < b.submesh;
    });
    DrawItems(opaque, mirrored);
    DrawItems(transparent, mirrored);
    if (target && target->useMipMap && target->autoGenerateMips) GenerateMips(*target);
}

void GLBackend::Blit(Texture* src, RenderTexture* dst, Material* mat) {
    State& s = S();
    if (!s.ready) return;
    if (!mat) {
        if (!s.blitMaterial) s.blitMaterial = Material::Create("Blit");
        mat = s.blitMaterial.get();
    }
    if (!mat->shader()) return;
    int w = 0, h = 0;
    if (!BindTarget(dst, 0, w, h)) return;
    glViewport(0, 0, w, h);
    FillCameraBlock(Matrix4x4::identity, Matrix4x4::identity, Vector3(), w, h, -1);
    ShaderProgram* prog = Program(*mat->shader(), mat);
    if (!prog) return;
    UseProgram(prog->program);
    MaterialPropertyBlock block;
    if (src) block.SetTexture("_MainTex", std::shared_ptr<Texture>(std::shared_ptr<Texture>{}, src));
    ApplyMaterial(*prog, *mat, src ? &block : nullptr);
    if (prog->locObjectToWorld >= 0) glUniformMatrix4fv(prog->locObjectToWorld, 1, GL_FALSE, Matrix4x4::identity.m);
    if (prog->locWorldToObject >= 0) glUniformMatrix4fv(prog->locWorldToObject, 1, GL_FALSE, Matrix4x4::identity.m);
    SetBlend(mat->shader()->blend());
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    s.cull = -1;
    glBindVertexArray(s.blitVao);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(0);
    glEnable(GL_DEPTH_TEST);
    ++s.stats.drawCalls;
    if (dst && dst->useMipMap && dst->autoGenerateMips) GenerateMips(*dst);
}

}  // namespace eng
