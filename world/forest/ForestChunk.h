// One 2000 m square of the billboard forest: its candidates, dropped onto the ground at build time,
// baked into four meshes pre-sorted back to front for the four quarters of the compass. Each frame it
// shows the mesh that suits the camera's heading, so the transparent trees are never sorted at run time.
#pragma once
#include <array>
#include <cstdint>
#include <unordered_map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

class ForestChunk : public eng::Component {
    ZEL_COMPONENT(ForestChunk, eng::Component)
public:
    /// Tree feet relative to the chunk, and per tree (height in metres, sprite index), after the build.
    std::vector<eng::Vector3> palmPos;
    std::vector<eng::Vector2> palmSI;
    int treesCount = 0;
    int spriteNum = 3;
    /// Sort direction (0-3) of the mesh shown.
    int sortDirection = 0;
    float scaleMin = 16;
    float scaleMax = 19;
    /// Candidates in world space.
    std::vector<eng::Vector3> posArr;
    int posNum = 0;
    int maxTrees = 1600;
    int generatedTreeIndex = 0;
    /// The middle candidate, for the camera distance test.
    eng::Vector3 center;
    eng::Handle<eng::Renderer> r;
    std::vector<eng::Vector3> tmpPos;
    std::vector<eng::Vector2> tmpSI;
    std::vector<int> palmSortedIdx;
    std::array<std::shared_ptr<eng::Mesh>, 4> meshes;

    /// The right and left edges of a billboard (alpha tells the side to the shader).
    static inline const eng::Color colRight{1, 1, 1, 1};
    static inline const eng::Color colLeft{1, 1, 1, 0};
    /// The sort direction chosen for this frame by the first chunk to run; -1 until then.
    static inline int newSortDirection = -1;

    void Init(int sn);
    /// `sn`, or 1 (logged) when it is below 1.
    static int ValidSpriteNum(int sn, const std::string& owner);
    /// Stores a candidate: none closer than 17 m in this chunk, at most maxTrees - 100.
    void AddTreePos(const eng::Vector3& pos);
    /// A town tree: no spacing test, up to maxTrees.
    void AddTreeTown(const eng::Vector3& pos);
    int Generate();
    void CreateTree(const eng::Vector3& pos);
    void GenerateMesh();
    void Sort();
    void GenerateOneMesh();
    void UpdateMesh();

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    bool Store(const eng::Vector3& pos);
    bool TooClose(const eng::Vector3& pos) const;
    // Candidates by 17 m cell of the ground plane: the spacing test looks at the 3 x 3 cells around a
    // new one instead of every candidate of the chunk, with the same answer.
    std::unordered_map<int64_t, std::vector<int>> cells_;
};
