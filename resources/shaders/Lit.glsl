// Lit: diffuse colour and texture lit by the sun, point lights and ambient, with fog.
#pragma queue 2000
#pragma lod 300
#include "include/ColorTexture"
uniform vec4 _MainTex_ST;
#vertex
out vec2 vUV;
out vec3 vNormal;
out vec3 vWorld;
out vec4 vColor;
void main() {
    vec4 world = zel_ObjectToWorld * vec4(zel_Vertex, 1.0);
    vWorld = world.xyz;
    vNormal = normalize(mat3(transpose(zel_WorldToObject)) * zel_Normal);
    vUV = zel_UV * _MainTex_ST.xy + _MainTex_ST.zw;
    vColor = zel_Color;
    gl_Position = zel_MatrixVP * world;
}
#fragment
in vec2 vUV;
in vec3 vNormal;
in vec3 vWorld;
in vec4 vColor;
out vec4 fragColor;
void main() {
    vec4 albedo = texture(_MainTex, vUV) * _Color * vColor;
#ifdef ZEL_FALLBACK
    // Low detail: sun and ambient only.
    vec3 light = zel_Ambient.rgb + zel_SunColor.rgb * max(dot(normalize(vNormal), zel_SunDir.xyz), 0.0);
#else
    vec3 light = zel_Lighting(vWorld, normalize(vNormal));
#endif
    vec3 c = albedo.rgb * light;
    c = zel_ApplyFog(c, length(vWorld - zel_CameraPos.xyz));
    fragColor = vec4(c, albedo.a);
}
