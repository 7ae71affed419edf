// Sun or moon picture: a textured quad far out towards the light, added over the sky in the sun's
// colour ("_ColorSun"; the moon's material carries its own colour).
#pragma queue 1001
#pragma lod 100
#pragma blend additive
#pragma zwrite off
#pragma cull off
#pragma property _MainTex white
#pragma property _Color 1 1 1 1
#pragma property _UseSunColor 1
#pragma global _ColorSun vec4
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float _UseSunColor;
#include "include/UVVertex"
#fragment
in vec2 vUV;
out vec4 fragColor;
void main() {
    vec4 t = texture(_MainTex, vUV);
    vec3 tint = mix(vec3(1.0), _ColorSun.rgb, _UseSunColor) * _Color.rgb;
    fragColor = vec4(t.rgb * tint, t.a * _Color.a);
}
