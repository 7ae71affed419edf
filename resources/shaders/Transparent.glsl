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
#include "include/ClippedVertex"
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
