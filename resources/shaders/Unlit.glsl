// Unlit: texture times colour times vertex colour, opaque.
#pragma queue 2000
#pragma lod 100
#include "include/ColorTexture"
uniform vec4 _MainTex_ST;
#vertex
out vec2 vUV;
out vec4 vColor;
void main() {
    vUV = zel_UV * _MainTex_ST.xy + _MainTex_ST.zw;
    vColor = zel_Color;
    gl_Position = zel_MatrixVP * (zel_ObjectToWorld * vec4(zel_Vertex, 1.0));
}
#fragment
in vec2 vUV;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = texture(_MainTex, vUV) * _Color * vColor;
}
