// Text: glyph coverage from the font atlas times the vertex colour (rich-text colours) and _Color.
// CLIPPING keeps only the world-space rectangle _ClipMinX.._ClipMaxX, _ClipMinY.._ClipMaxY.
#pragma queue 3000
#pragma lod 100
#pragma blend alpha
#pragma zwrite off
#pragma cull off
#include "include/ColorTexture"
#include "include/Clipping"
#vertex
out vec2 vUV;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vec4 world = zel_ObjectToWorld * vec4(zel_Vertex, 1.0);
    vWorld = world.xyz;
    vUV = zel_UV;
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
    fragColor = vec4(vColor.rgb * _Color.rgb, texture(_MainTex, vUV).a * vColor.a * _Color.a);
}
