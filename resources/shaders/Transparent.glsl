// Transparent: alpha-blended texture times colour, no depth writes, drawn after opaque geometry.
// CLIPPING keeps only the world-space rectangle _ClipMinX.._ClipMaxX, _ClipMinY.._ClipMaxY (scroll areas).
#pragma queue 3000
#pragma lod 100
#pragma blend alpha
#pragma zwrite off
#pragma cull off
#include "include/ColorTexture"
uniform vec4 _MainTex_ST;
#include "include/Clipping"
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
#fragment
in vec2 vUV;
in vec4 vColor;
in vec3 vWorld;
out vec4 fragColor;
void main() {
#ifdef CLIPPING
    if (zel_Clipped(vWorld)) discard;
#endif
    fragColor = texture(_MainTex, vUV) * _Color * vColor;
}
