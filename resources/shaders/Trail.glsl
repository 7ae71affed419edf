// Trail: a ribbon through world-space points, widened across the view (uv2.x = half width, signed).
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
    vec3 world = (zel_ObjectToWorld * vec4(zel_Vertex, 1.0)).xyz;
    vec3 toCam = normalize(zel_CameraPos.xyz - world);
    vec3 across = cross(zel_Normal, toCam);
    if (dot(across, across) < 1e-8) across = vec3(1.0, 0.0, 0.0);
    world += normalize(across) * zel_UV2.x;
    vUV = zel_UV;
    vColor = zel_Color;
    gl_Position = zel_MatrixVP * vec4(world, 1.0);
}
#fragment
in vec2 vUV;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = texture(_MainTex, vUV) * _Color * vColor;
}
