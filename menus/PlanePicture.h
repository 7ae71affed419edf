// Menu pictures of owned aircraft, rendered at run time by an off-screen camera far below the world:
// one per owned plane, with its own paint and decals, re-rendered only when marked dirty.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

class PlaneBody;
class PlayerPlane;
namespace eng {
class Camera;
class Light;
class RenderTexture;
class Texture2D;
}  // namespace eng

class PlanePicture {
public:
    /// One picture.
    class Data {
    public:
        static constexpr int kWidth = 512;
        static constexpr int kHeight = 256;
        std::shared_ptr<eng::RenderTexture> texture;
        bool dirty = false;

        /// Makes the texture and tracks the picture in `dataInstances`.
        static std::shared_ptr<Data> Create();
        /// Frees the texture's GPU storage; nothing when it is missing or was never made.
        void Release();

        /// Every picture made since the last ReleasePictures, oldest first.
        static inline std::vector<std::shared_ptr<Data>> dataInstances;
    };

    /// Where the framing puts the aircraft, its shadow and the camera's aim, by the aircraft's size.
    struct Framing {
        eng::Vector3 bodyPosition;
        eng::Vector3 shadowPosition;
        eng::Vector3 lookAt;
        float farClip = 0;
    };

    class PlanePictureHelper {
    public:
        static inline eng::Handle<eng::GameObject> renderSetup;
        static inline std::vector<eng::Handle<eng::Light>> otherLights;
        static inline std::vector<bool> disabledLights;
        static inline eng::Color ambientLightColorOrg;

        /// The framing of an aircraft whose picture bounds have centre c and extents e (grown by the
        /// stand's extra bounds), standing `standY` above its origin; finite for any size.
        static Framing Frame(eng::Vector3 c, eng::Vector3 e, float standY);
        static void SetupObjectToRenderView(PlaneBody* b);
        static void HideSetup();
    };

    /// Owned planes' pictures by PlayerPlane::id; none until Initialize.
    static inline std::optional<std::map<int32_t, std::shared_ptr<Data>>> pictures;
    /// The program is exiting: Dispose no longer touches the pictures.
    static inline bool closing = false;
    static inline eng::Handle<eng::Camera> cam;
    static inline eng::Handle<eng::GameObject> shadowRenderer;
    static inline eng::Handle<eng::GameObject> bkgObject;
    static inline eng::Color ambientLightColor = eng::Color(38 / 255.0f, 43 / 255.0f, 46 / 255.0f, 1);

    /// Paint texture size of the preview copies.
    static constexpr int32_t kPreviewPaintSize = 256;

    static void Initialize();
    static void Release();
    static std::shared_ptr<eng::RenderTexture> Get(PlayerPlane* plane);
    static std::shared_ptr<eng::RenderTexture> Get(PlaneBody* body);
    /// Renders the owned plane from a painted preview copy of its template (`fromPreview` must be true).
    static std::shared_ptr<eng::RenderTexture> Sync(PlayerPlane* plane, bool fromPreview);
    static std::shared_ptr<eng::RenderTexture> Sync(PlaneBody* body);
    static void Sync(PlayerPlane* plane, PlaneBody* body);
    static void SetDirty(PlayerPlane* plane);
    static void SetDirty(PlaneBody* body);
    static void Dispose(PlayerPlane* plane);
    static void ReleasePictures();
    /// The built-in picture of the aircraft, when the resources have one.
    static std::shared_ptr<eng::Texture2D> GetDefault(PlaneBody* body);
    /// Renders the aircraft into its picture (a new one not stored without an owned plane).
    static std::shared_ptr<Data> Render(PlaneBody* body, PlayerPlane* plane = nullptr);
};
