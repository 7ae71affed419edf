// The vertex stage of full-picture quads: the mesh's own UVs, no scale or offset.
#vertex
out vec2 vUV;
void main() {
    vUV = zel_UV;
    gl_Position = zel_MatrixVP * (zel_ObjectToWorld * vec4(zel_Vertex, 1.0));
}
