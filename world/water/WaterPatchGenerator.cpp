/*
 * Scatters patches over the source mesh through data, then builds the patch mesh, stopping early
 * if the grid is small or nothing was placed.
 */
#include "world/water/WaterPatchGenerator.h"

#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/Reflect.h"

ZEL_REGISTER(WaterPatchGenerator) { r.Field("num", &WaterPatchGenerator::num); }

int WaterPatchGenerator::GridSize(const eng::Mesh& m) {
    // Two triangles per square: 2400 indices / 6 = 400 squares, so n = 20.
    return static_cast<int>(std::sqrt(static_cast<double>(m.triangles().size() / 6)));
}

void WaterPatchGenerator::GenerateOnMesh(const eng::Mesh& m) {
    const int n = GridSize(m);
    eng::Log::Info("Mesh Size:" + std::to_string(n));
    if (n < 15) return;
    const int count = data.Scatter(m, num, [n] {
        const int r1 = eng::Random::Range(4, n - 7);
        const int r2 = eng::Random::Range(4, n - 7);
        // Offset of a triangle's first index: n = 20, r1 = 5, r2 = 6 gives 3 * 125 = 375.
        return 3 * (n * r2 + r1);
    });
    eng::Log::Info("patches:" + std::to_string(count));
    if (count == 0) return;
    UpdateMesh();
}

void WaterPatchGenerator::UpdateMesh() {
    // A null result leaves the previous mesh in place.
    if (auto mm = data.UpdateMesh(gameObject())) mesh = mm;
}
