/*
 * Runs the drawing of each frame through two engine hooks: one draws the cameras, the other ends
 * the frame. The static methods share one State, and most of their work depends on GLBackend being
 * ready. Init settles on a mode, starts GL and adds the hooks; Shutdown undoes that. With
 * overlapRaster on, Present only flushes a frame, and the next RenderFrame shows it before
 * drawing, with showPending carrying that debt between the two. The capture methods read finished
 * pixels back to the CPU, from the screen or from a camera drawn into a texture made for it.
 */
#include "engine/render/RenderSystem.h"

#include <fstream>
#include <utility>

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/GpuTypes.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/EglContext.h"
#include "engine/render/gl/Window.h"
#include "engine/scene/Engine.h"

namespace eng {
namespace {

struct State {
    RenderMode mode = RenderMode::Null;
    bool initialized = false;
    int width = 1280, height = 720;
    std::unique_ptr<Window> window;
    std::unique_ptr<EglContext> egl;
    // A negative id means no hook is registered, which is what Shutdown tests before removing one.
    int renderHook = -1, presentHook = -1;
    bool frameBegun = false;
    bool warmUp = false;
    bool showPending = false;  // a frame flushed to the raster and not yet shown
    std::string windowError;
    std::vector<Color32> capture;  // kept, so repeated captures read into the same memory
    std::vector<Camera*> cameras;  // the frame's cameras, kept so a frame allocates nothing
};

// The State is allocated once and never deleted, so no static destructor tears down the window or
// context at exit; Shutdown is the place where they are released.
State& S() {
    static State* s = new State();
    return *s;
}

// Reads mode, width and height from the State, so Init must store all three before calling this.
bool StartGL() {
    if (!GLBackend::Init()) return false;
    GLBackend::SetScreen(S().mode == RenderMode::Window, S().width, S().height);
    return true;
}

// Follows a size change made by the user or the system. Sizes are clamped to 1, so a window
// reporting 0x0 is stored as 1x1 and the screen never gets an empty size.
void SyncWindowSize() {
    State& s = S();
    if (s.window && (s.window->width() != s.width || s.window->height() != s.height)) {
        s.width = std::max(1, s.window->width());
        s.height = std::max(1, s.window->height());
        GLBackend::SetScreen(true, s.width, s.height);
    }
}

// Swaps (offscreen: waits until drawn) the frame the raster has been working on.
void ShowFrame() {
    State& s = S();
    s.showPending = false;
    if (s.window) s.window->Present(Application::vSyncCount);
    else GLBackend::FinishFrame();
}

}  // namespace

// The local mode is the one still to be tried and steps down from Window to Offscreen to Null as
// attempts fail, while s.mode records the one being started. Each failed step sets fellBack, so
// asking for Null outright returns true but ending there after a failure returns false.
bool RenderSystem::Init(RenderMode mode, int width, int height, const std::string& title) {
    State& s = S();
    // A repeated Init must drop the earlier hooks first, or each frame would be drawn and
    // presented twice.
    if (s.initialized) Shutdown();
    s.width = std::max(1, width);
    s.height = std::max(1, height);
    bool fellBack = false;
    s.windowError.clear();
    if (mode == RenderMode::Window) {
        s.window = std::make_unique<Window>();
        if (s.window->Open(title, s.width, s.height)) {
            s.mode = RenderMode::Window;
            // The window may open at another size than asked for, so the real size is read back
            // before StartGL passes it on.
            s.width = s.window->width();
            s.height = s.window->height();
            if (!StartGL()) {
                s.windowError = "no OpenGL 3.3 in the window";
                s.window.reset();
                mode = RenderMode::Offscreen;
                fellBack = true;
            }
        } else {
            // The error text belongs to the window and has to be copied before the window is
            // destroyed on the next line.
            s.windowError = s.window->error();
            s.window.reset();
            if (windowFallsBack) Log::Error("Render: no window (" + s.windowError + "); drawing offscreen");
            mode = windowFallsBack ? RenderMode::Offscreen : RenderMode::Null;
            fellBack = true;
        }
    }
    if (mode == RenderMode::Offscreen) {
        s.egl = std::make_unique<EglContext>();
        s.mode = RenderMode::Offscreen;
        // StartGL runs only if the context was created, because GLBackend needs a current context
        // to start in.
        if (!s.egl->Create() || !StartGL()) {
            Log::Error("Render: no offscreen OpenGL (" + s.egl->error() + "); rendering off");
            s.egl.reset();
            mode = RenderMode::Null;
            fellBack = true;
        }
    }
    if (mode == RenderMode::Null) s.mode = RenderMode::Null;
    // The hooks are added in Null mode too; RenderFrame then returns early because the backend is
    // not ready.
    s.renderHook = Engine::AddHook(FramePhase::Render, [] { RenderFrame(); }, 0);
    s.presentHook = Engine::AddHook(FramePhase::EndOfFrame, [] { Present(); }, 1000);
    s.initialized = true;
    return !fellBack;
}

void RenderSystem::Shutdown() {
    State& s = S();
    if (s.renderHook >= 0) Engine::RemoveHook(s.renderHook);
    if (s.presentHook >= 0) Engine::RemoveHook(s.presentHook);
    s.renderHook = s.presentHook = -1;
    s.showPending = false;
    // GL objects can only be freed while their context exists, so the backend shuts down before
    // the window and the EGL context are destroyed.
    if (GLBackend::ready()) GLBackend::Shutdown();
    s.window.reset();
    s.egl.reset();
    GpuTrash::Drop();
    s.mode = RenderMode::Null;
    s.initialized = false;
}

RenderMode RenderSystem::mode() { return S().mode; }
bool RenderSystem::hasGL() { return GLBackend::ready(); }
int RenderSystem::screenWidth() { return S().width; }
int RenderSystem::screenHeight() { return S().height; }
float RenderSystem::dpi() { return S().window ? S().window->dpi() : 96.0f; }
Window* RenderSystem::window() { return S().window.get(); }
const std::string& RenderSystem::windowError() { return S().windowError; }
const RenderStats& RenderSystem::stats() { return GLBackend::stats(); }

// Zero or negative sizes are ignored. With a window the request goes to the window, and the stored
// size is then taken from what it reports; offscreen, the request itself becomes the size.
void RenderSystem::SetScreenSize(int width, int height) {
    State& s = S();
    if (width <= 0 || height <= 0) return;
    if (s.window) {
        s.window->SetSize(width, height);
        SyncWindowSize();
        return;
    }
    s.width = width;
    s.height = height;
    if (GLBackend::ready()) GLBackend::SetScreen(false, width, height);
}

void RenderSystem::RenderFrame() {
    // The exchange comes first in the condition so that a request is used up even when warm-up is
    // switched off or GL is not ready; it never lingers into a later frame.
    const bool warmUp = std::exchange(S().warmUp, false) && warmUpWhileLoading;
    if (!GLBackend::ready()) return;
    // The previous frame must be shown before BeginFrame starts a new one and before
    // SyncWindowSize can change the screen under it.
    if (S().showPending) ShowFrame();
    SyncWindowSize();
    GLBackend::BeginFrame();
    // A copy: drawing may run code that asks for the cameras again.
    std::vector<Camera*>& cameras = S().cameras;
    cameras = Camera::allCameras();
    // Warming up is a separate pass, finished for the whole camera list before the first camera
    // draws.
    if (warmUp)
        for (Camera* cam : cameras)
            if (cam->gameObject()) GLBackend::WarmUp(*cam);
    for (Camera* cam : cameras) RenderCamera(*cam);
}

void RenderSystem::WarmUpThisFrame() { S().warmUp = true; }

void RenderSystem::RenderCamera(Camera& cam) {
    if (!GLBackend::ready() || !cam.gameObject()) return;
    RenderTexture* target = cam.targetTexture.get();
    // A cube target is handed to the camera itself, which takes over the drawing; a 2D target, or
    // null for the screen, goes straight to the backend.
    if (target && target->dimension() == TextureDimension::Cube) {
        cam.RenderToCubemap(*target);
        return;
    }
    GLBackend::RenderCamera(cam, target, -1);
}

void RenderSystem::Present() {
    if (!overlapRaster || !GLBackend::ready()) {
        ShowFrame();
        return;
    }
    GLBackend::Flush();
    // RenderFrame sees this flag and shows the frame just before it draws the next one.
    S().showPending = true;
}

// On failure the sizes may not be meaningful, so callers test the pointer. On success it points
// into State::capture, which the next capture overwrites, so copy the pixels to keep them longer.
const std::vector<Color32>* RenderSystem::CaptureScreen32(int& width, int& height) {
    width = height = 0;
    if (!GLBackend::ready()) return nullptr;
    std::vector<Color32>& px = S().capture;
    if (!GLBackend::ReadPixels32(GLBackend::offscreenScreen(), -1, width, height, px) || px.empty()) return nullptr;
    for (Color32& c : px) c.a = 255;  // what the window shows: its alpha never shows through
    return &px;
}

std::shared_ptr<Texture2D> RenderSystem::CaptureScreen() {
    int w = 0, h = 0;
    const std::vector<Color32>* px = CaptureScreen32(w, h);
    if (!px) return nullptr;
    // Created at 1x1 because LoadRawTextureData is given the real size together with the pixels.
    auto tex = Object::New<Texture2D>(1, 1, TextureFormat::RGBA32, false);
    tex->LoadRawTextureData(w, h, *px);
    return tex;
}

namespace {
bool WritePng(const Texture2D& tex, const std::string& path) {
    std::vector<uint8_t> png = tex.EncodeToPNG();
    std::ofstream out(path, std::ios::binary);
    // An empty encoding and a failed write end in the same error; a file that did not open is
    // caught here too, since writing to a failed stream fails.
    if (png.empty() || !out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()))) {
        Log::Error("Capture: cannot write " + path);
        return false;
    }
    return true;
}
}  // namespace

bool RenderSystem::CaptureScreenshot(const std::string& path) {
    auto tex = CaptureScreen();
    if (!tex) {
        Log::Error("Capture: no rendered screen to capture");
        return false;
    }
    return WritePng(*tex, path);
}

// Draws at once, outside the frame loop, by pointing the camera at a new texture for a single
// render.
bool RenderSystem::CaptureCamera(Camera& cam, int width, int height, const std::string& path) {
    if (!GLBackend::ready()) {
        Log::Error("Capture: no OpenGL context");
        return false;
    }
    auto rt = Object::New<RenderTexture>(width, height, 24);
    // Holding the shared pointer keeps the camera's own target alive while another one takes its
    // place.
    auto keep = cam.targetTexture;
    cam.targetTexture = rt;
    GLBackend::RenderCamera(cam, rt.get(), -1);
    // Restored before the readback, so the early return below cannot leave the camera aimed at the
    // capture texture.
    cam.targetTexture = keep;
    auto tex = Object::New<Texture2D>(width, height, TextureFormat::RGBA32, false);
    if (!rt->ReadInto(*tex)) return false;
    return WritePng(*tex, path);
}

}  // namespace eng
