// GPU copies of CPU resources, owned by the resource and filled in by the GL backend on first use.
// Destroying one queues its GL names for deletion on the render thread's next frame, so resources
// may die anywhere (even with no context current).
#pragma once
#include <cstdint>
#include <vector>

namespace eng {

/// Queues GL object names for deletion when the context is next current.
namespace GpuTrash {
void Buffer(unsigned name);
void VertexArray(unsigned name);
void Texture(unsigned name);
void Framebuffer(unsigned name);
void Renderbuffer(unsigned name);
void Program(unsigned name);
/// Deletes everything queued (the GL backend calls it with its context current).
void Flush();
/// Forgets everything queued without GL calls (the context is already gone).
void Drop();
}  // namespace GpuTrash

struct GpuMesh {
    unsigned vao = 0, vbo = 0, ibo = 0;
    uint64_t vertexVersion = 0, indexVersion = 0;
    uint32_t indexCapacity = 0;
    uint32_t vertexBytesCapacity = 0;
    /// Which vertex attributes the buffer holds (bit 0 position ... bit 5 colour), back to back in
    /// that order; an attribute left out reads its default (GLBackend::Init sets them).
    uint32_t layout = 0;
    uint32_t stride = 0;  // bytes per vertex
    struct Range { uint32_t first = 0, count = 0; };
    std::vector<Range> subMeshes;
    bool instanceAttribs = false;  // the vertex array also reads the backend's per-instance matrices
    uint64_t generation = 0;       // the backend start these names belong to
    ~GpuMesh();
};

struct GpuTexture {
    unsigned tex = 0;
    uint64_t version = 0;
    uint64_t generation = 0;  // the backend start the name belongs to
    ~GpuTexture();
};

}  // namespace eng
