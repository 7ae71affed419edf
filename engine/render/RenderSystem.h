// The render service: picks the backend (window, offscreen EGL, or none), draws the cameras each
// frame by depth, presents with the frame-rate cap, and captures the screen.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/gl/GLBackend.h"

namespace eng {

class Camera;
class Texture2D;
class Window;

enum class RenderMode {
    Null,       // CPU data only: meshes, materials, text layout, particles, cameras
    Offscreen,  // EGL surfaceless: draws into an offscreen screen of the given size
    Window      // SDL2 window with an OpenGL 3.3 core context
};

class RenderSystem {
public:
    /// Starts rendering and hooks it into the frame loop (Render: cameras; EndOfFrame: present).
    /// A window that can't open falls back to offscreen, and offscreen to null, with a logged error.
    /// Returns false only when it had to fall back.
    static bool Init(RenderMode mode, int width = 1280, int height = 720, const std::string& title = "Zelvanith");
    /// Whether a window that cannot be opened falls back to drawing offscreen (logged). When false,
    /// such an Init draws nothing and logs nothing: the caller tells why from windowError().
    static inline bool windowFallsBack = true;
    static void Shutdown();
    static RenderMode mode();
    static bool hasGL();

    static int screenWidth();
    static int screenHeight();
    static float dpi();
    /// Resizes the window, or the offscreen screen.
    static void SetScreenSize(int width, int height);
    static Window* window();
    /// Why the last Init could not open the window it was asked for ("" when it could).
    static const std::string& windowError();

    /// Draws every enabled camera by depth (the Render hook calls it).
    static void RenderFrame();
    /// Asks the next frame's rendering to warm up first (GLBackend::WarmUp for each camera that draws
    /// to the screen), as a loading screen does each frame it shows.
    static void WarmUpThisFrame();
    /// Whether WarmUpThisFrame does anything (off: the benchmarks' baseline).
    static inline bool warmUpWhileLoading = true;
    /// Draws one camera into its target now.
    static void RenderCamera(Camera& cam);
    /// Ends the frame (the EndOfFrame hook calls it): with overlapRaster its draws are flushed to the
    /// raster and shown (window: swapped with vSyncCount; offscreen: waited for) just before the next
    /// frame draws, so the raster works while the main thread runs the next frame's steps; without,
    /// it is shown now.
    static void Present();
    /// Whether Present leaves the raster working into the next frame (off: the benchmarks' baseline).
    static inline bool overlapRaster = true;

    /// What the screen shows now (none with the null backend).
    static std::shared_ptr<Texture2D> CaptureScreen();
    /// What the screen shows now as 8-bit RGBA, bottom row first, in a buffer the render service keeps
    /// (valid until the next capture); none with the null backend.
    static const std::vector<Color32>* CaptureScreen32(int& width, int& height);
    /// Writes the screen as PNG; false (logged) when there is nothing to read or the file can't be written.
    static bool CaptureScreenshot(const std::string& path);
    /// Draws a camera into a texture of that size and writes it as PNG.
    static bool CaptureCamera(Camera& cam, int width, int height, const std::string& path);

    static const RenderStats& stats();
};

}  // namespace eng
