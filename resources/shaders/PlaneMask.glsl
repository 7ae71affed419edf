// PlaneMask: paints a scheme through its mask (red, green and blue weigh colours 1, 2 and 3 over
// colour 0), times the base texture; the source of the pass is the mask.
#pragma lod 100
#pragma zwrite off
#pragma ztest always
#pragma cull off
#pragma property _MainTex black
#pragma property _BaseTex white
uniform sampler2D _MainTex;
uniform sampler2D _BaseTex;
uniform vec4 _Colors[6];
#include "include/UVVertex"
#fragment
in vec2 vUV;
out vec4 fragColor;
void main() {
    vec4 m = texture(_MainTex, vUV);
    vec4 c = mix(_Colors[0], _Colors[1], m.r);
    c = mix(c, _Colors[2], m.g);
    c = mix(c, _Colors[3], m.b);
    fragColor = vec4(c.rgb * texture(_BaseTex, vUV).rgb, 1.0);
}
