// Particle: camera-facing quads grown in view space from each particle's centre (uv2 = corner offset).
#pragma queue 3000
#pragma lod 100
#pragma blend alpha
#pragma zwrite off
#pragma cull off
#include "include/ColorTexture"
#vertex
out vec2 vUV;
out vec4 vColor;
void main() {
    vec4 view = zel_MatrixV * (zel_ObjectToWorld * vec4(zel_Vertex, 1.0));
    view.xy += zel_UV2;
    vUV = zel_UV;
    vColor = zel_Color;
    gl_Position = zel_MatrixP * view;
}
#fragment
in vec2 vUV;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = texture(_MainTex, vUV) * _Color * vColor;
}
