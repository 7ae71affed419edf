// A camera: perspective or orthographic view drawn into the screen or a render texture.
// Enabled cameras draw every frame by depth; a disabled one draws only when Render() is called.
#pragma once
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace eng {

class RenderTexture;
enum class CubemapFace;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
    ZEL_COMPONENT(Camera, Component)
public:
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    /// Half the view's height in world units.
    float orthographicSize = 5.0f;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor = Color(0.19f, 0.3f, 0.47f, 1);
    int cullingMask = -1;
    float depth = 0.0f;
    /// Normalised viewport (0..1) in the target.
    Rect rect = Rect(0, 0, 1, 1);
    std::shared_ptr<RenderTexture> targetTexture;

    /// Width over height of the viewport (or a value set with SetAspect).
    float aspect() const;
    void SetAspect(float a) { aspectOverride_ = a; }
    void ResetAspect() { aspectOverride_ = 0; }
    int pixelWidth() const;
    int pixelHeight() const;
    Rect pixelRect() const;

    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 projectionMatrix() const;

    /// Screen points are pixels from the bottom left; z is the distance from the camera.
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

    /// Draws now into the target (works on a disabled camera).
    void Render();
    /// Draws the six faces selected by faceMask (bit i = face i) from the camera's position.
    bool RenderToCubemap(RenderTexture& cube, int faceMask = 63);

    /// The first enabled camera tagged "MainCamera".
    static Camera* main();
    /// Enabled cameras on active objects, by depth, in a list the camera registry keeps and refills
    /// on each call (so a frame's call allocates nothing); copy it to hold it across another call.
    static const std::vector<Camera*>& allCameras();

    ~Camera() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float aspectOverride_ = 0;
};

}  // namespace eng
