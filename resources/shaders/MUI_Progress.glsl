// MUI_Progress: an interface bar filled from the left: _Color up to the fraction _progress of its
// width, _EmptyColor beyond. CLIPPING keeps only the clip rectangle, as in MUI_Panel.
#pragma queue 2000
#pragma lod 150
#pragma cull off
#pragma property _Color 1 1 1 1
#pragma property _EmptyColor 0 0 0 1
#pragma property _progress 0
uniform vec4 _Color;
uniform vec4 _EmptyColor;
uniform float _progress;
#include "include/Clipping"
#vertex
out vec2 vUV;
out vec3 vWorld;
void main() {
    vec4 world = zel_ObjectToWorld * vec4(zel_Vertex, 1.0);
    vWorld = world.xyz;
    vUV = zel_UV;
    gl_Position = zel_MatrixVP * world;
}
#fragment
in vec2 vUV;
in vec3 vWorld;
out vec4 fragColor;
void main() {
#ifdef CLIPPING
    if (zel_Clipped(vWorld)) discard;
#endif
    fragColor = vec4((vUV.x <= clamp(_progress, 0.0, 1.0) ? _Color : _EmptyColor).rgb, 1.0);
}
