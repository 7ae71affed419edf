// Unit marker: one cell of the icon atlas in the marker colour. The colour's alpha carries the unit's
// health (0 = no display); above 0 a bar under the icon fills to that fraction.
#pragma queue 3100
#pragma lod 100
#pragma blend alpha
#pragma zwrite off
#pragma ztest always
#pragma cull off
#include "include/ColorTexture"
uniform vec4 _MainTex_ST;
#vertex
out vec2 vUV;
out vec2 vQuad;
void main() {
    vQuad = zel_UV;
    vUV = zel_UV * _MainTex_ST.xy + _MainTex_ST.zw;
    gl_Position = zel_MatrixVP * (zel_ObjectToWorld * vec4(zel_Vertex, 1.0));
}
#fragment
in vec2 vUV;
in vec2 vQuad;
out vec4 fragColor;
void main() {
    vec4 icon = texture(_MainTex, vUV);
    vec4 c = vec4(_Color.rgb * 1.6, icon.a);
    if (_Color.a > 0.0 && vQuad.y < 0.12 && vQuad.x > 0.1 && vQuad.x < 0.9) {
        bool filled = (vQuad.x - 0.1) / 0.8 <= _Color.a;
        c = filled ? vec4(_Color.rgb * 1.8, 0.9) : vec4(0.0, 0.0, 0.0, 0.5);
    }
    if (c.a < 0.01) discard;
    fragColor = c;
}
