/*
 * Answers whether a point touches a tree by searching a single grid cell. Add and Check shift x
 * and z by the same 3000 m so that cell numbers start at 0; only Add raises the height, which puts
 * the sphere's centre above the candidate.
 */
#include "world/forest/TreeCollision.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

using namespace eng;

namespace {
constexpr int kCellCapacity = 128;
constexpr float kHalf = 3000;
constexpr float kRadiusSq = 100;  // 10 m
}  // namespace

void CollisionChunk::Add(const Vector3& v) {
    if (num >= kCellCapacity) {
        Log::Info("tree in chunk>127");
        return;
    }
    if (pos.empty()) pos.resize(kCellCapacity);
    pos[num++] = v;
    maxH = std::max(maxH, v.y);
}

bool CollisionChunk::Check(const Vector3& v) const {
    if (v.y > maxH) return false;
    for (int i = num - 1; i >= 0; --i)
        if ((pos[i] - v).sqrMagnitude() < kRadiusSq) return true;
    return false;
}

void TreeCollision::Reset() { chunk.clear(); }

int TreeCollision::Index(const Vector3& p) {
    const int cells = static_cast<int>(chunk.size());
    // A tree at x = 100, z = -2900 is shifted to 3100 and 100, hence 62 + 120 * 2 = cell 302.
    const int i = static_cast<int>(p.x / chunkSize) + rowSize * static_cast<int>(p.z / chunkSize);
    return std::clamp(i, 0, std::max(cells - 1, 0));
}

void TreeCollision::Add(const Vector3& p) {
    if (!(std::fabs(p.x) < kHalf && std::fabs(p.z) < kHalf)) return;  // NaN too
    if (chunk.empty()) {
        rowSize = 6000 / chunkSize;
        // This makes 120 x 120 empty pointers; a cell's own storage comes with its first tree.
        chunk.resize(static_cast<size_t>(rowSize) * rowSize);
    }
    const Vector3 q(p.x + kHalf, p.y + 10, p.z + kHalf);
    auto& cell = chunk[Index(q)];
    if (!cell) cell = std::make_unique<CollisionChunk>();
    cell->Add(q);
}

bool TreeCollision::Check(const Vector3& p) {
    if (chunk.empty() || !(std::fabs(p.x) <= kHalf && std::fabs(p.z) <= kHalf)) return false;
    const Vector3 q(p.x + kHalf, p.y, p.z + kHalf);
    const auto& cell = chunk[Index(q)];
    // A cell that never received a tree is still null.
    return cell && cell->Check(q);
}
