// glTF 2.0 models (tinygltf) expanded into scene objects, keeping node names and hierarchy.
// glTF is right-handed; x is mirrored on import so models face +z in our left-handed world.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace eng {

class GameObject;
class Material;
class Mesh;
class Transform;

class ModelData : public Object {
public:
    struct Node {
        std::string name;
        Vector3 position;
        Quaternion rotation = Quaternion::identity;
        Vector3 scale = Vector3(1, 1, 1);
        int mesh = -1;
        std::vector<int> children;
    };
    std::vector<Node> nodes;
    std::vector<int> roots;
    std::vector<std::shared_ptr<Mesh>> meshes;
    /// Per mesh, the material of each sub-mesh.
    std::vector<std::vector<std::shared_ptr<Material>>> meshMaterials;
};

class Model {
public:
    /// Reads a .gltf/.glb file; none (logged) when it can't.
    static std::shared_ptr<ModelData> LoadFile(const std::string& fullPath);
    /// A model resource by path ("MODELS/x"), cached.
    static std::shared_ptr<ModelData> Load(const std::string& path);
    /// Builds a loaded model's nodes under `parent`.
    static void Build(const ModelData& data, Transform* parent);
    /// Builds the model's nodes as children of `into`; false when the model is missing.
    static bool Expand(const std::string& path, GameObject* into);
    /// A new object named after the model holding its nodes, under `parent`; none when missing.
    static GameObject* Instantiate(const std::string& path, Transform* parent = nullptr);
};

}  // namespace eng
