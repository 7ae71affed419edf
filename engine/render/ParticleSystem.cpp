/*
 * Simulates particles on the CPU and rebuilds meshes for particles, trails and sprites. In the
 * particle code, Update and Simulate both go through Step, which ages the live particles, then
 * emits new ones from bursts and a rate accumulator and advances the clock. PrepareDraw turns the
 * survivors into quads, handing its vertex arrays to the mesh by swapping. Trails record timed
 * positions in LateUpdate and build a ribbon from them, while sprites keep one quad and rebuild it
 * only when its inputs change. Particles in world space and trails store world positions, so their
 * draw matrix is identity.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Transform.h"

namespace eng {

ZEL_RECORD(MinMaxFloat) {
    r.Field("min", &MinMaxFloat::min);
    r.Field("max", &MinMaxFloat::max);
}
ZEL_RECORD(ParticleBurst) {
    r.Field("time", &ParticleBurst::time);
    r.Field("count", &ParticleBurst::count);
}

ZEL_REGISTER(ParticleSystem) {
    r.Field("duration", &ParticleSystem::duration);
    r.Field("loop", &ParticleSystem::loop);
    r.Field("playOnAwake", &ParticleSystem::playOnAwake);
    r.Field("startLifetime", &ParticleSystem::startLifetime);
    r.Field("startSpeed", &ParticleSystem::startSpeed);
    r.Field("startSize", &ParticleSystem::startSize);
    r.Field("startRotation", &ParticleSystem::startRotation);
    r.Field("startColor", &ParticleSystem::startColor);
    r.Field("gravityModifier", &ParticleSystem::gravityModifier);
    r.Field("maxParticles", &ParticleSystem::maxParticles);
    r.Field("simulationSpace", &ParticleSystem::simulationSpace);
    r.Field("emissionEnabled", &ParticleSystem::emissionEnabled);
    r.Field("rateOverTime", &ParticleSystem::rateOverTime);
    r.Field("bursts", &ParticleSystem::bursts);
    r.Field("shapeAngle", &ParticleSystem::shapeAngle);
    r.Field("shapeRadius", &ParticleSystem::shapeRadius);
    r.Field("colorOverLifetimeEnabled", &ParticleSystem::colorOverLifetimeEnabled);
    r.Field("colorOverLifetimeStart", &ParticleSystem::colorOverLifetimeStart);
    r.Field("colorOverLifetimeEnd", &ParticleSystem::colorOverLifetimeEnd);
    r.Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime);
}

namespace {
uint32_t gSeed = 0x2545F491u;
}

// Advances the shared seed and starts this system's generator from the new value, so systems built
// one after another get different sequences that depend on construction order.
ParticleSystem::ParticleSystem() : rng_(gSeed = gSeed * 1664525u + 1013904223u) {}
ParticleSystem::~ParticleSystem() = default;

// Xorshift step on rng_. The top 24 bits are divided by 2^24, which a float holds exactly, so the
// result is in [0, 1): the largest is 16777215 / 16777216.
float ParticleSystem::Rand01() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return static_cast<float>(rng_ >> 8) / 16777216.0f;
}

void ParticleSystem::Awake() {
    if (!sharedMaterial()) SetSharedMaterial(Material::Create("Particle"));
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    // Only a stopped or finished system restarts its clock. Resuming from Pause keeps time_ and
    // the fractional particle, and calling Play while playing changes neither.
    if (!playing_ && !paused_) {
        time_ = 0;
        emitAccumulator_ = 0;
    }
    playing_ = true;
    paused_ = false;
    stopEmitting_ = false;
}

// Live particles keep moving and ageing after a plain stop, because Step checks playing_ only
// after it has advanced them.
void ParticleSystem::Stop(ParticleSystemStopBehavior behavior) {
    playing_ = false;
    paused_ = false;
    stopEmitting_ = true;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) Clear();
}

void ParticleSystem::Pause() {
    if (playing_) {
        playing_ = false;
        paused_ = true;
    }
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::SetTime(float t) {
    time_ = std::max(0.0f, t);
    // Drops the fraction owed from the old time, so a jump doesn't carry a partial particle along.
    emitAccumulator_ = 0;
}

bool ParticleSystem::isEmitting() const {
    return playing_ && !stopEmitting_ && emissionEnabled && (loop || time_ < duration);
}

void ParticleSystem::EmitOne() {
    // At the cap the request is dropped, not queued; the particle isn't made up for later.
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    Particle p;
    // Direction in the cone around +z, from a point on the disc.
    float angle = shapeAngle * Mathf::Deg2Rad * std::sqrt(Rand01());
    // The same angle serves direction and start point, so particles leave the disc outwards from
    // where they are born.
    float around = Rand01() * 6.2831853f;
    Vector3 dir(std::sin(angle) * std::cos(around), std::sin(angle) * std::sin(around), std::cos(angle));
    // The square root spreads points evenly over the area: a quarter of the draws give a root
    // below 0.5, matching the quarter of the area inside half the radius.
    float rad = shapeRadius * std::sqrt(Rand01());
    Vector3 local(rad * std::cos(around), rad * std::sin(around), 0);
    float speed = Pick(startSpeed);
    // World particles take the object's pose once, at birth, and don't follow it afterwards. Local
    // ones stay in object space and are placed by drawMatrix.
    if (simulationSpace == ParticleSystemSimulationSpace::World && gameObject()) {
        p.position = transform()->TransformPoint(local);
        p.velocity = transform()->TransformDirection(dir) * speed;
    } else {
        p.position = local;
        p.velocity = dir * speed;
    }
    // The lower limit keeps the age division in CurrentColor and CurrentSize away from zero.
    p.startLifetime = std::max(1e-4f, Pick(startLifetime));
    p.remainingLifetime = p.startLifetime;
    p.startSize = Pick(startSize);
    p.rotation = Pick(startRotation);
    p.startColor = startColor;
    p.randomSeed = rng_;
    particles_.push_back(p);
}

// Ignores the play state, so particles can be emitted by hand while stopped. A zero or negative
// count does nothing.
void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::Step(float dt) {
    if (dt <= 0) return;
    // Age and move the live ones first, so new particles start at their birth state.
    const Vector3 g = Vector3(0, -9.81f, 0) * gravityModifier;
    for (auto& p : particles_) {
        p.remainingLifetime -= dt;
        // Velocity is updated before position, so the move already includes this step's gravity.
        p.velocity += g * dt;
        p.position += p.velocity * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.remainingLifetime <= 0; }),
                     particles_.end());
    if (!playing_) return;
    // Steps cover the half-open span [t0, t1), so a burst exactly on a boundary belongs to the
    // later step and doesn't fire twice.
    float t0 = time_, t1 = time_ + dt;
    if (isEmitting()) {
        for (const auto& b : bursts) {
            // A burst at time t fires once per loop when the clock passes it.
            float bt = b.time;
            if (loop && duration > 0) {
                // A step may cross the loop end, so the burst is tested in each cycle touched.
                // With duration 5, t0 = 4.9 and t1 = 5.1, a burst at 0 is tried at 0 and at 5, and
                // fires at 5.
                float cycle0 = std::floor(t0 / duration), cycle1 = std::floor(t1 / duration);
                for (float c = cycle0; c <= cycle1; c += 1) {
                    float at = c * duration + bt;
                    if (at >= t0 && at < t1) Emit(b.count);
                }
            } else if (bt >= t0 && bt < t1) {
                Emit(b.count);
            }
        }
        // Without looping, the last step emits only for the part that lies before duration.
        float end = loop ? t1 : std::min(t1, duration);
        // The fraction carries over between steps: 10/s at 0.05 s adds 0.5, so one particle
        // appears every second step.
        emitAccumulator_ += static_cast<double>(std::max(0.0f, end - t0)) * rateOverTime;
        // A hair of slack so 20/s over 20 steps of 0.05 s gives 20, not 19.
        int n = static_cast<int>(std::floor(emitAccumulator_ + 1e-4));
        // The slack can round up early, as when 0.99995 yields 1, so the remainder is held at zero
        // instead of going negative.
        emitAccumulator_ = std::max(0.0, emitAccumulator_ - n);
        Emit(n);
    }
    time_ = loop && duration > 0 ? std::fmod(t1, duration) : t1;
    // A one-shot system counts as playing until its last particle has died, not just until
    // duration has passed.
    if (!loop && time_ >= duration && particles_.empty()) playing_ = false;
}

void ParticleSystem::Simulate(float t, bool restart) {
    if (restart) {
        Clear();
        time_ = 0;
        emitAccumulator_ = 0;
        playing_ = true;
        stopEmitting_ = false;
    }
    // Fixed sub-steps keep long simulations stable.
    while (t > 0) {
        float dt = std::min(t, 0.05f);
        Step(dt);
        t -= dt;
    }
}

void ParticleSystem::Update() {
    // Pausing freezes live particles too, whereas a stopped system still steps so that they can
    // die out.
    if (paused_) return;
    Step(Time::deltaTime());
}

Color ParticleSystem::CurrentColor(const Particle& p) const {
    if (!colorOverLifetimeEnabled) return p.startColor;
    // Age runs from 0 at birth towards 1 at death: with 1 s left of 4 s it is 0.75, and the
    // default gradient's alpha is then 0.25.
    float age = 1.0f - p.remainingLifetime / p.startLifetime;
    return p.startColor * Color::Lerp(colorOverLifetimeStart, colorOverLifetimeEnd, age);
}

float ParticleSystem::CurrentSize(const Particle& p) const {
    if (sizeOverLifetime.keys().empty()) return p.startSize;
    return p.startSize * sizeOverLifetime.Evaluate(1.0f - p.remainingLifetime / p.startLifetime);
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    // The buffer grows but is never shrunk, so entries beyond the returned count are leftovers and
    // callers must go by the count.
    if (out.size() < particles_.size()) out.resize(particles_.size());
    std::copy(particles_.begin(), particles_.end(), out.begin());
    return static_cast<int>(particles_.size());
}

void ParticleSystem::SetParticles(const std::vector<Particle>& in, int count) {
    // Limits count to what the input holds and to maxParticles: asking for 50 from 20 entries with
    // a maximum of 10 keeps 10.
    count = std::clamp(count, 0, std::min(static_cast<int>(in.size()), maxParticles));
    particles_.assign(in.begin(), in.begin() + count);
}

Mesh* ParticleSystem::drawMesh() const { return mesh_.get(); }

void ParticleSystem::PrepareDraw() {
    if (!mesh_) {
        mesh_ = Object::New<Mesh>();
        mesh_->SetName("Particles");
    }
    // After last frame's swap these hold the mesh's earlier arrays, so they must be emptied before
    // refilling.
    v_.clear();
    uv_.clear();
    corner_.clear();
    col_.clear();
    idx_.clear();
    static const Vector2 corners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}};
    for (const auto& p : particles_) {
        uint32_t b = static_cast<uint32_t>(v_.size());
        float size = CurrentSize(p);
        float rot = p.rotation * Mathf::Deg2Rad, c = std::cos(rot), s = std::sin(rot);
        Color pc = CurrentColor(p);
        for (const Vector2& k : corners) {
            // All four vertices sit at the particle's centre; only the second UV set tells the
            // corners apart.
            v_.push_back(p.position);
            // Corner offset in view space, rotated and scaled; the shader adds it after the view matrix.
            corner_.emplace_back((k.x * c - k.y * s) * size, (k.x * s + k.y * c) * size);
            uv_.emplace_back(k.x + 0.5f, k.y + 0.5f);
            col_.push_back(pc);
        }
        // Two triangles over corners numbered left to right, bottom row first. The third particle
        // has b = 8, giving 8, 10, 9 and 10, 11, 9.
        idx_.insert(idx_.end(), {b, b + 2, b + 1, b + 2, b + 3, b + 1});
    }
    mesh_->SwapVertices(v_);
    mesh_->SwapUV(uv_);
    mesh_->SwapUV2(corner_);
    mesh_->SwapColors(col_);
    mesh_->SwapTriangles(idx_);
    mesh_->RecalculateBounds();
    Bounds b = mesh_->bounds();
    float maxSize = 0;
    // The recalculated bounds cover centres only, so they are padded by the largest quad size. The
    // absolute value counts negative sizes, which still spread the corners.
    for (const auto& p : particles_) maxSize = std::max(maxSize, std::fabs(CurrentSize(p)));
    b.Expand(maxSize);
    mesh_->SetBounds(b);
}

Matrix4x4 ParticleSystem::drawMatrix() const {
    // World positions are already final; applying the object's matrix would move them a second
    // time.
    if (simulationSpace == ParticleSystemSimulationSpace::World) return Matrix4x4::identity;
    return Renderer::drawMatrix();
}

Bounds ParticleSystem::bounds() const {
    // Until the first PrepareDraw there is no mesh, so the bounds are a point at the object.
    if (!mesh_) return Bounds(transform()->position(), Vector3());
    if (simulationSpace == ParticleSystemSimulationSpace::World) return mesh_->bounds();
    return Renderer::bounds();
}

// ---- Trails ----

ZEL_REGISTER(TrailRenderer) {
    r.Field("time", &TrailRenderer::time);
    r.Field("startWidth", &TrailRenderer::startWidth);
    r.Field("endWidth", &TrailRenderer::endWidth);
    r.Field("startColor", &TrailRenderer::startColor);
    r.Field("endColor", &TrailRenderer::endColor);
    r.Field("minVertexDistance", &TrailRenderer::minVertexDistance);
    r.Field("emitting", &TrailRenderer::emitting);
}

TrailRenderer::TrailRenderer() = default;

void TrailRenderer::Awake() {
    if (!sharedMaterial()) SetSharedMaterial(Material::Create("Trail"));
}

void TrailRenderer::Clear() { points_.clear(); }

Vector3 TrailRenderer::GetPosition(int i) const {
    // Index 0 is the oldest remaining point. An index out of range gives a default vector.
    if (i < 0 || i >= positionCount()) return Vector3();
    return points_[static_cast<size_t>(i)].pos;
}

void TrailRenderer::LateUpdate() {
    float now = Time::time();
    // Old points expire even when emitting is off, so a trail that is switched off still runs out.
    points_.erase(std::remove_if(points_.begin(), points_.end(), [&](const Point& p) { return now - p.born > time; }),
                  points_.end());
    if (!emitting) return;
    Vector3 pos = transform()->position();
    // A point is added only after enough movement: at 0.04 per frame and a distance of 0.1, every
    // third frame. An empty trail takes one at once.
    if (points_.empty() || Vector3::Distance(points_.back().pos, pos) >= minVertexDistance) points_.push_back({pos, now});
}

Mesh* TrailRenderer::drawMesh() const { return mesh_.get(); }

void TrailRenderer::PrepareDraw() {
    if (!mesh_) {
        mesh_ = Object::New<Mesh>();
        mesh_->SetName("Trail");
    }
    v_.clear();
    dir_.clear();
    uv_.clear();
    side_.clear();
    col_.clear();
    idx_.clear();
    const float now = Time::time();
    const size_t n = points_.size();
    for (size_t i = 0; i < n; ++i) {
        // Direction looks ahead to the next point; the last point reuses the segment before it,
        // and a lone point falls back to +z.
        Vector3 d = i + 1 < n ? points_[i + 1].pos - points_[i].pos : (i > 0 ? points_[i].pos - points_[i - 1].pos : Vector3(0, 0, 1));
        // A lifetime of zero or less would break the division, so age is then 0.
        float age = time > 0 ? std::clamp((now - points_[i].born) / time, 0.0f, 1.0f) : 0.0f;
        float w = Mathf::Lerp(startWidth, endWidth, age);
        Color c = Color::Lerp(startColor, endColor, age);
        for (float sgn : {-1.0f, 1.0f}) {
            v_.push_back(points_[i].pos);
            dir_.push_back(d.normalized());
            // Both vertices stay on the centre line and carry half the width as a signed offset.
            side_.emplace_back(sgn * w * 0.5f, 0);
            uv_.emplace_back(age, sgn < 0 ? 0.0f : 1.0f);
            col_.push_back(c);
        }
        if (i + 1 < n) {
            // Each point owns two vertices, so the segment from point 3 starts at 6 and uses 6, 7,
            // 8 and 7, 9, 8.
            uint32_t b = static_cast<uint32_t>(i * 2);
            idx_.insert(idx_.end(), {b, b + 1, b + 2, b + 1, b + 3, b + 2});
        }
    }
    mesh_->SwapVertices(v_);
    mesh_->SwapNormals(dir_);
    mesh_->SwapUV(uv_);
    mesh_->SwapUV2(side_);
    mesh_->SwapColors(col_);
    mesh_->SwapTriangles(idx_);
    mesh_->RecalculateBounds();
    Bounds b = mesh_->bounds();
    b.Expand(std::max(startWidth, endWidth));
    mesh_->SetBounds(b);
}

Bounds TrailRenderer::bounds() const { return mesh_ ? mesh_->bounds() : Bounds(transform()->position(), Vector3()); }

// ---- Sprites ----

ZEL_REGISTER(SpriteRenderer) {
    r.Field("texture", &SpriteRenderer::texture);
    r.Field("color", &SpriteRenderer::color);
    r.Field("pixelsPerUnit", &SpriteRenderer::pixelsPerUnit);
    r.Field("flipX", &SpriteRenderer::flipX);
    r.Field("flipY", &SpriteRenderer::flipY);
}

SpriteRenderer::SpriteRenderer() = default;

void SpriteRenderer::Awake() {
    if (!sharedMaterial()) SetSharedMaterial(Material::Create("Transparent"));
}

Mesh* SpriteRenderer::drawMesh() const {
    // Refreshes the quad on request, so changes to size, flip or colour show even if PrepareDraw
    // wasn't called first.
    const_cast<SpriteRenderer*>(this)->PrepareDraw();
    return mesh_.get();
}

void SpriteRenderer::PrepareDraw() {
    int w = texture ? texture->width() : 1, h = texture ? texture->height() : 1;
    if (!mesh_ || w != builtW_ || h != builtH_ || flipX != builtFlipX_ || flipY != builtFlipY_ || pixelsPerUnit != builtPpu_) {
        float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
        // A 200 x 100 texture at 100 pixels per unit gives half extents 1 and 0.5, a 2 x 1 quad.
        // Without a texture the quad is 1 x 1.
        float hw = texture ? w / ppu * 0.5f : 0.5f, hh = texture ? h / ppu * 0.5f : 0.5f;
        mesh_ = Object::New<Mesh>();
        mesh_->SetName("Sprite");
        mesh_->SetVertices({{-hw, -hh, 0}, {hw, -hh, 0}, {-hw, hh, 0}, {hw, hh, 0}});
        // Flipping swaps texture coordinates only, so the winding and normals stay the same.
        float u0 = flipX ? 1.0f : 0.0f, u1 = 1.0f - u0, v0 = flipY ? 1.0f : 0.0f, v1 = 1.0f - v0;
        mesh_->SetUV({{u0, v0}, {u1, v0}, {u0, v1}, {u1, v1}});
        mesh_->SetNormals({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}, {0, 0, -1}});
        mesh_->SetTriangles({0, 2, 1, 2, 3, 1});
        mesh_->RecalculateBounds();
        // Stores the raw pixelsPerUnit, not the corrected ppu; otherwise a value of 0 would differ
        // from 100 on each call and force a rebuild.
        builtW_ = w, builtH_ = h, builtFlipX_ = flipX, builtFlipY_ = flipY, builtPpu_ = pixelsPerUnit;
    }
    std::vector<Color> c(4, color);
    // A newly built mesh has no colours yet, so the empty check fills them in after a rebuild.
    if (mesh_->colors().empty() || mesh_->colors()[0] != color) mesh_->SetColors(std::move(c));
    // The sprite's texture travels in the property block so materials stay shared.
    MaterialPropertyBlock block;
    // Starts from the current block so that other properties set on this renderer survive the
    // write back.
    GetPropertyBlock(block);
    if (texture && block.GetTexture("_MainTex") != texture) {
        block.SetTexture("_MainTex", texture);
        SetPropertyBlock(block);
    }
}

}  // namespace eng
