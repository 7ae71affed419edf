// PilotPortrait: eight picture layers drawn over each other by their alpha (background first); the
// portrait sets every layer, a missing part as a clear texture. CLIPPING keeps only the rectangle of a
// clipped scroll area (the pilots list).
#pragma queue 3000
#pragma lod 100
#pragma zwrite off
#pragma cull off
#pragma property _Color 1 1 1 1
#pragma property _MainTex white
#pragma property _MainTex1 black
#pragma property _MainTex2 black
#pragma property _MainTex3 black
#pragma property _MainTex4 black
#pragma property _MainTex5 black
#pragma property _MainTex6 black
#pragma property _MainTex7 black
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform sampler2D _MainTex1;
uniform sampler2D _MainTex2;
uniform sampler2D _MainTex3;
uniform sampler2D _MainTex4;
uniform sampler2D _MainTex5;
uniform sampler2D _MainTex6;
uniform sampler2D _MainTex7;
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
vec4 over(vec4 below, vec4 above) { return vec4(mix(below.rgb, above.rgb, above.a), max(below.a, above.a)); }
void main() {
#ifdef CLIPPING
    if (zel_Clipped(vWorld)) discard;
#endif
    vec4 c = texture(_MainTex, vUV);
    c = over(c, texture(_MainTex1, vUV));
    c = over(c, texture(_MainTex2, vUV));
    c = over(c, texture(_MainTex3, vUV));
    c = over(c, texture(_MainTex4, vUV));
    c = over(c, texture(_MainTex5, vUV));
    c = over(c, texture(_MainTex6, vUV));
    c = over(c, texture(_MainTex7, vUV));
    fragColor = c * _Color;
}
