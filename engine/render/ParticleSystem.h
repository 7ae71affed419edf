// CPU particles: emission over time and in bursts, lifetime, start ranges, colour and size over
// lifetime, world or local simulation, live particles readable and writable. Drawn as camera-facing
// quads grown in the "Particle" shader. Uses its own random generator so the game's seeded global
// generator is untouched.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace eng {

/// A constant or a random value between two constants.
struct MinMaxFloat {
    float min = 0, max = 0;
    MinMaxFloat() = default;
    MinMaxFloat(float constant) : min(constant), max(constant) {}
    MinMaxFloat(float lo, float hi) : min(lo), max(hi) {}
    float constant() const { return max; }
};

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float startLifetime = 1;
    float remainingLifetime = 1;
    float startSize = 1;
    float rotation = 0;  // degrees
    Color startColor = Color(1, 1, 1, 1);
    uint32_t randomSeed = 0;
};

struct ParticleBurst {
    float time = 0;
    int count = 1;
};

class ParticleSystem : public Renderer {
    ZEL_COMPONENT(ParticleSystem, Renderer)
public:
    ParticleSystem();
    ~ParticleSystem() override;

    // Main settings.
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    MinMaxFloat startLifetime = MinMaxFloat(5.0f);
    MinMaxFloat startSpeed = MinMaxFloat(5.0f);
    MinMaxFloat startSize = MinMaxFloat(1.0f);
    MinMaxFloat startRotation = MinMaxFloat(0.0f);
    Color startColor = Color(1, 1, 1, 1);
    float gravityModifier = 0.0f;
    int maxParticles = 1000;
    ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
    // Emission.
    bool emissionEnabled = true;
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
    // Shape: a cone around local +z (0 degrees: straight ahead) from a disc of this radius.
    float shapeAngle = 25.0f;
    float shapeRadius = 0.0f;
    // Over lifetime (0 = birth, 1 = death); an empty curve / unset gradient leaves values alone.
    bool colorOverLifetimeEnabled = false;
    Color colorOverLifetimeStart = Color(1, 1, 1, 1), colorOverLifetimeEnd = Color(1, 1, 1, 0);
    AnimationCurve sizeOverLifetime;

    void Play();
    /// Stops emitting; with StopEmittingAndClear the live particles go too.
    void Stop(ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause();
    void Clear();
    /// Emits count particles now.
    void Emit(int count);
    /// Advances by t seconds (restart: from time 0 with no particles).
    void Simulate(float t, bool restart = false);

    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    /// Playing and still emitting (not stopped, within the duration or looping).
    bool isEmitting() const;
    bool isStopped() const { return !playing_ && !paused_; }
    bool isAlive() const { return isEmitting() || !particles_.empty(); }
    float time() const { return time_; }
    void SetTime(float t);
    int particleCount() const { return static_cast<int>(particles_.size()); }

    /// Copies the live particles into out (resized when shorter); returns the count.
    int GetParticles(std::vector<Particle>& out) const;
    /// Replaces the live particles with the first count of these.
    void SetParticles(const std::vector<Particle>& in, int count);
    const std::vector<Particle>& particles() const { return particles_; }

    /// Current colour and size of a live particle (after the over-lifetime settings).
    Color CurrentColor(const Particle& p) const;
    float CurrentSize(const Particle& p) const;

    void Awake() override;
    void Update() override;
    Mesh* drawMesh() const override;
    void PrepareDraw() override;
    Matrix4x4 drawMatrix() const override;
    Bounds bounds() const override;

private:
    float Rand01();
    float Pick(const MinMaxFloat& r) { return r.min + (r.max - r.min) * Rand01(); }
    void EmitOne();
    void Step(float dt);

    std::vector<Particle> particles_;
    std::shared_ptr<Mesh> mesh_;
    // The quads' streams, exchanged with the mesh's own every frame so that neither allocates.
    std::vector<Vector3> v_;
    std::vector<Vector2> uv_, corner_;
    std::vector<Color> col_;
    std::vector<uint32_t> idx_;
    bool playing_ = false, paused_ = false, stopEmitting_ = false;
    float time_ = 0;
    double emitAccumulator_ = 0;
    uint32_t rng_ = 0x9E3779B9u;
};

/// A ribbon behind a moving object: points fade out after `time` seconds; faces the camera.
class TrailRenderer : public Renderer {
    ZEL_COMPONENT(TrailRenderer, Renderer)
public:
    TrailRenderer();
    float time = 1.0f;
    float startWidth = 1.0f, endWidth = 0.0f;
    Color startColor = Color(1, 1, 1, 1), endColor = Color(1, 1, 1, 0);
    float minVertexDistance = 0.1f;
    bool emitting = true;

    void Clear();
    int positionCount() const { return static_cast<int>(points_.size()); }
    Vector3 GetPosition(int i) const;

    void Awake() override;
    void LateUpdate() override;
    Mesh* drawMesh() const override;
    void PrepareDraw() override;
    Matrix4x4 drawMatrix() const override { return Matrix4x4::identity; }
    Bounds bounds() const override;

private:
    struct Point {
        Vector3 pos;
        float born;
    };
    std::vector<Point> points_;
    std::shared_ptr<Mesh> mesh_;
    // The ribbon's streams, exchanged with the mesh's own every frame so that neither allocates.
    std::vector<Vector3> v_, dir_;
    std::vector<Vector2> uv_, side_;
    std::vector<Color> col_;
    std::vector<uint32_t> idx_;
};

/// A textured rectangle in the object's xy plane, facing -z (sprites, flat quads).
class SpriteRenderer : public Renderer {
    ZEL_COMPONENT(SpriteRenderer, Renderer)
public:
    SpriteRenderer();
    std::shared_ptr<Texture2D> texture;
    Color color = Color(1, 1, 1, 1);
    /// Texture pixels per world unit (the quad's size follows the texture).
    float pixelsPerUnit = 100.0f;
    bool flipX = false, flipY = false;

    void Awake() override;
    Mesh* drawMesh() const override;
    void PrepareDraw() override;

private:
    std::shared_ptr<Mesh> mesh_;
    std::shared_ptr<Material> own_;
    int builtW_ = -1, builtH_ = -1;
    bool builtFlipX_ = false, builtFlipY_ = false;
    float builtPpu_ = 0;
};

}  // namespace eng
