// The vertex stage of the flat textured shaders: world position for clipping, scaled UVs, vertex colour.
#vertex
out vec2 vUV;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vec4 world = zel_ObjectToWorld * vec4(zel_Vertex, 1.0);
    vWorld = world.xyz;
    vUV = zel_UV * _MainTex_ST.xy + _MainTex_ST.zw;
    vColor = zel_Color;
    gl_Position = zel_MatrixVP * world;
}
