// The billboard forest of a location: the world's builders hand in tree candidates while they build;
// nine frames later each is dropped onto the ground and the survivors are baked into 16 chunks of
// 2000 m over the central 8000 m square. Every stored candidate also enters the tree collision grid
// and paints its shadow.
#pragma once
#include <array>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "world/forest/ForestChunk.h"

class ForestGenerator : public eng::Component {
    ZEL_COMPONENT(ForestGenerator, eng::Component)
public:
    /// A full forest triangle gets 5 x 5 trees 22 m apart instead of 3 x 3 at 33 m.
    bool denseForest = true;
    /// Sprite columns of the tree picture (which has two rows).
    int spriteNum = 3;
    /// Compared with maxTrees by the area operations; nothing advances it, so the chunks' own
    /// capacity is the effective limit.
    int posNum = 0;
    /// Index = column + 4 * row.
    std::array<eng::Handle<ForestChunk>, 16> chunk;
    int treesCount = 0;
    bool generateOnStart = true;
    int maxTrees = 8000;
    /// The live forest; the planting operations do nothing without it.
    static inline eng::Handle<ForestGenerator> instance;

    /// A patch of candidates around the centre of a forested ground triangle.
    static void AddTreesAroundPos(const eng::Vector3& pos, bool dense);
    /// A row of candidates every 30 m along an edge; the far end itself is never planted.
    static void AddTreesOnLine(const eng::Vector3& pos1, const eng::Vector3& pos2);
    /// One candidate (the road builders).
    static void AddTree(const eng::Vector3& pos);
    /// One town tree: no spacing and no town test.
    static void AddTreeTown(const eng::Vector3& pos);

    /// Drops candidates inside a town, else hands them to their chunk.
    void AddTreePos(const eng::Vector3& pos);
    static int FindChunk(const eng::Vector3& pos);
    /// Builds all chunks.
    void Generate();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    eng::Routine StartUp();
    bool Room(const eng::Vector3& pos) const;
};
