// MUI_Panel: opaque interface panel, texture times colour times vertex colour.
// CLIPPING keeps only the world-space rectangle _ClipMinX.._ClipMaxX, _ClipMinY.._ClipMaxY (clipped
// scroll areas). The fallback draws the flat colour without the texture.
#pragma queue 2000
#pragma lod 150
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
#ifdef ZEL_FALLBACK
    fragColor = vec4((_Color * vColor).rgb, 1.0);
#else
    fragColor = vec4((texture(_MainTex, vUV) * _Color * vColor).rgb, 1.0);
#endif
}
