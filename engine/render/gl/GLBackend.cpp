/*
 * Starts and stops the GL backend, opens and ends frames, and sets blend, cull, depth and program
 * state for the drawing code. It all works on the one State returned by S(), which remembers the
 * last GL values set so that repeated ones cost no driver call. Init needs a current context and
 * marks the state ready; until then clearing, flushing and Shutdown do nothing. SetScreen chooses
 * between the window and an offscreen render texture, and BeginFrame clears whichever is in use.
 */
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
namespace gl {

// Created on first use and never deleted, so no destructor runs at program exit, when the GL
// context may already be gone.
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
        // Alpha has its own factors so that coverage adds up: source 0.5 over destination 0.5
        // gives 0.5 + 0.5 * 0.5 = 0.75. With the colour factors it would come to 0.5.
        case BlendMode::Alpha: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        case BlendMode::Additive: glBlendFunc(GL_SRC_ALPHA, GL_ONE); break;
        case BlendMode::Premultiplied: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        case BlendMode::Multiply: glBlendFunc(GL_DST_COLOR, GL_ZERO); break;
        default: break;
    }
}

// Applies a shader's fixed-function state, touching GL only where it differs from the cache. Code
// that changes one of these settings directly must update the cache too, or a later call may skip
// a change it needs.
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
    // A mirroring transform reverses the winding on screen, so the front-face rule flips with it
    // and culling still drops the same side.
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

// Forgets what GL was last told. No real setting equals -1, so the next SetBlend or SetRasterState
// sends every value again.
void ResetStateCache() {
    State& s = S();
    s.blend = s.cull = s.zwrite = s.ztest = s.frontCW = -1;
    s.program = 0;
}

void UseProgram(unsigned p) {
    if (S().program != p) {
        glUseProgram(p);
        S().program = p;
    }
}

// Opaque black, as a window shows before anything is drawn (the screen is never transparent).
void ClearScreen() {
    State& s = S();
    int w = 0, h = 0;
    if (!s.ready || !GLBackend::BindTarget(nullptr, -1, w, h)) return;
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    // glClear leaves depth untouched while the depth mask is off, and the last draw may have
    // turned it off. The cache is set to match.
    glDepthMask(GL_TRUE);
    s.zwrite = 1;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace gl

using namespace gl;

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
    // Reserves room for one GlobalBlock without filling it. Binding point 0 is where a program's
    // uniform block must point to read it.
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
    // Each vertex is five floats, 20 bytes: position at offset 0 and uv at offset 12. The corners
    // run bottom left, bottom right, top left, top right, the order of a triangle strip.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 20, nullptr);
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, 20, reinterpret_cast<void*>(12));
    glBindVertexArray(0);
    // What a mesh without an attribute reads for it (its buffer leaves the attribute out): no
    // normal or tangent, uv 0, white. Generic values are the context's, not a vertex array's.
    glVertexAttrib4f(1, 0, 0, 0, 1);
    glVertexAttrib4f(2, 0, 0, 0, 0);
    glVertexAttrib4f(3, 0, 0, 0, 1);
    glVertexAttrib4f(4, 0, 0, 0, 1);
    glVertexAttrib4f(5, 1, 1, 1, 1);
    glGenBuffers(1, &s.instanceVbo);
    // Left on for good: GL writes no depth while the test is disabled, so SetRasterState varies
    // just the compare function and the write mask.
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_CUBE_MAP_SEAMLESS);
    // A new context starts from GL's defaults, so values cached for an earlier one must not
    // suppress calls.
    ResetStateCache();
    ++s.generation;
    s.ready = true;
    return true;
}

// Needs the context still current, since it deletes GL objects. A second call returns early, and
// Init can run again afterwards.
void GLBackend::Shutdown() {
    State& s = S();
    if (!s.ready) return;
    s.screen.reset();
    s.blitMaterial.reset();
    s.merged.clear();
    glDeleteBuffers(1, &s.ubo);
    glDeleteBuffers(1, &s.blitVbo);
    glDeleteVertexArrays(1, &s.blitVao);
    glDeleteBuffers(1, &s.instanceVbo);
    s.ubo = s.blitVbo = s.blitVao = s.instanceVbo = 0;
    if (s.countQueries[0]) glDeleteQueries(2, s.countQueries);
    s.countQueries[0] = s.countQueries[1] = 0;
    s.canCountShaded = -1;
    ++s.generation;
    s.warmed.clear();  // ids of a stopped context's pairings
    // Comes after the resets above, so GL objects they may have queued are deleted while the
    // context still exists.
    GpuTrash::Flush();
    s.ready = false;
}

void GLBackend::BeginFrame() {
    GpuTrash::Flush();
    S().stats = RenderStats{};
    S().mergedUsed = 0;
    ClearScreen();
}

void GLBackend::FinishFrame() {
    if (S().ready) glFinish();
}

void GLBackend::Flush() {
    if (S().ready) glFlush();
}

void GLBackend::SetScreen(bool windowed, int width, int height) {
    State& s = S();
    s.windowed = windowed;
    // At least 1x1, so a size of 0 or less still gives a usable target.
    s.screenW = std::max(1, width);
    s.screenH = std::max(1, height);
    // The offscreen texture is replaced only when missing or of another size, so repeated calls
    // with the same size keep its picture.
    if (!windowed && (!s.screen || s.screen->width() != s.screenW || s.screen->height() != s.screenH)) {
        s.screen = Object::New<RenderTexture>(s.screenW, s.screenH, 24);
        s.screen->SetName("Screen");
        ClearScreen();  // a capture before the first frame shows what a new window does
    }
}

RenderTexture* GLBackend::offscreenScreen() { return S().windowed ? nullptr : S().screen.get(); }

}  // namespace eng
