// The trees' collision: every tree candidate of the central 6000 m square is a sphere of 10 m in a
// static grid of 50 m cells, which the flown aircraft asks ten times a second.
#pragma once
#include <memory>
#include <vector>

#include "engine/math/Vector3.h"

/// One 50 m cell of the grid; positions are in the grid's space (x and z shifted by +3000).
class CollisionChunk {
public:
    /// Highest stored centre of the cell.
    float maxH = 0;
    /// Stored centres; 128 slots from the first tree on.
    std::vector<eng::Vector3> pos;
    int num = 0;

    /// Stores a centre; a full cell (128) logs "tree in chunk>127" and ignores it.
    void Add(const eng::Vector3& v);
    /// Whether v lies within 10 m of a stored centre (newest first); none above the highest centre.
    bool Check(const eng::Vector3& v) const;
};

class TreeCollision {
public:
    /// The cells, row by row along z; empty until the first tree arrives.
    static inline std::vector<std::unique_ptr<CollisionChunk>> chunk;
    static inline int chunkSize = 50;
    static inline int rowSize = 120;

    /// Forgets the whole grid.
    static void Reset();
    /// Stores a tree at a candidate's position: a sphere whose centre is 10 m above it.
    static void Add(const eng::Vector3& pos);
    /// Whether pos lies inside a tree stored in its own cell.
    static bool Check(const eng::Vector3& pos);
    /// The cell of a position in the grid's space, clamped into the grid.
    static int Index(const eng::Vector3& p);
};
