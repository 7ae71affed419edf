// Authoring tool: builds the mesh of one tree out of many small leaf quads, sorted back to front from
// a viewpoint, for rendering tree pictures. Nothing in the game runs it.
#pragma once
#include <memory>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

/// One leaf: position from the tree's foot, (sprite index, size, light) and the sort key.
struct TreeLeaf {
    eng::Vector3 pos;
    eng::Vector3 ISL;
    float dist = 0;
};

class TreeGenerator : public eng::Component {
    ZEL_COMPONENT(TreeGenerator, eng::Component)
public:
    eng::Vector3 cameraPosRelatedToTree{100, 100, 100};
    int height = 15;
    int radius = 6;
    int maxLeaves = 300;
    /// Leaf pictures side by side in the leaf texture, and a picture's width-to-height ratio.
    int sprites = 3;
    float spriteAspectRatio = 2;
    float minLeavesDistance = 1;
    eng::Vector2 leafScale{2, 3};
    /// Crown silhouette (allowed radius 0-1 by height fraction) and the radial distances of full
    /// light and full shadow.
    eng::AnimationCurve shape;
    eng::AnimationCurve fullLight;
    eng::AnimationCurve fullShadow;
    float shadowValue = 0.5f;
    std::vector<TreeLeaf> leaves;
    int leavesCount = 0;
    std::shared_ptr<eng::Mesh> mesh;

    void Init();
    void CreateLeaf();
    void Sort();
    void GenerateMesh();
    void Swap(int a, int b);
};
