/*
 * Draws source triangles at random, repeats allowed, and replaces the object's mesh only when at
 * least one copy was accepted.
 */
#include "world/decals/DecalsGenerator.h"

#include "engine/math/Random.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(DecalsGenerator) { r.Field("num", &DecalsGenerator::num); }

void DecalsGenerator::GenerateOnMesh(const eng::Mesh& m) {
    if (num < 1) return;
    const int tris = static_cast<int>(m.triangles().size() / 3);
    if (tris < 1) return;
    // The draw is a triangle number, turned into its first index: triangle 5 starts at 15.
    if (data.Scatter(m, num, [tris] { return 3 * eng::Random::Range(0, tris); }) == 0) return;
    UpdateMesh();
}

void DecalsGenerator::UpdateMesh() {
    if (auto mm = data.UpdateMesh(gameObject())) mesh = mm;
}
