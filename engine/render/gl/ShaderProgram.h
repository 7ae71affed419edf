// A compiled shader variant and the GL objects behind a render texture (GL backend internals).
#pragma once
#include <string>
#include <vector>

#include "engine/render/Shader.h"

namespace eng {

struct ShaderProgram {
    unsigned program = 0;
    bool ok = false;
    uint64_t generation = 0;  // the backend start it was linked in
    int locObjectToWorld = -1, locWorldToObject = -1;
    // Instanced variants read both matrices per instance; -1 where the variant does not use one.
    int attrInstanceObjectToWorld = -1, attrInstanceWorldToObject = -1;
    struct Uniform {
        const ShaderProperty* prop = nullptr;  // nullptr: a global texture
        std::string name;
        int location = -1;
        int unit = -1;  // texture unit for samplers
        bool cube = false;
        int arraySize = 0;
        bool isInt = false;
        int vecSize = 4;            // vector uniforms: 2, 3 or 4 components; 0 for other types
        bool defaultBlack = false;  // an unset texture reads black rather than white
        std::string stName;  // "<tex>_ST" companion uniform, if any
        int stLocation = -1;
        int texelLocation = -1;
    };
    std::vector<Uniform> uniforms;
    std::vector<Uniform> globalTextures;
    ~ShaderProgram();
};

struct GpuRenderTarget {
    unsigned fbo = 0, color = 0, depth = 0;
    unsigned faceFbo[6] = {0, 0, 0, 0, 0, 0};
    int width = 0, height = 0;
    uint64_t generation = 0;
    ~GpuRenderTarget();
};

}  // namespace eng
