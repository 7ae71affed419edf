// Colour style: the world's off-screen picture on the full-screen quad before the interface camera,
// graded by the style (saturation, contrast, tint and lift) and scaled by "_gain" / 3, so that the
// usual gain of 3 shows the picture as drawn and looking into the sun (2.4) dims it.
#pragma queue 1000
#pragma lod 300
#pragma zwrite off
#pragma ztest always
#pragma cull off
#pragma property _MainTex black
#pragma property _gain 3
#pragma property _Tint 1 1 1 1
#pragma property _Lift 0 0 0 0
#pragma property _Saturation 1
#pragma property _Contrast 1
uniform sampler2D _MainTex;
uniform float _gain;
uniform vec4 _Tint;
uniform vec4 _Lift;
uniform float _Saturation;
uniform float _Contrast;
#include "include/UVVertex"
#fragment
in vec2 vUV;
out vec4 fragColor;
void main() {
    vec3 c = texture(_MainTex, vUV).rgb * (_gain / 3.0);
#ifndef ZEL_FALLBACK
    float l = dot(c, vec3(0.299, 0.587, 0.114));
    c = mix(vec3(l), c, _Saturation);
    c = (c - 0.5) * _Contrast + 0.5;
#endif
    fragColor = vec4(clamp(c * _Tint.rgb + _Lift.rgb, 0.0, 1.0), 1.0);
}
