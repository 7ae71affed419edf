// Distant clouds: upright quads on a ring around the viewer, one tile of a 2 x 4 atlas each, in the
// cloud colour under the scene's light, their feet sinking into the horizon's fog colour.
#pragma queue 1003
#pragma lod 300
#pragma blend alpha
#pragma zwrite off
#pragma cull off
#pragma property _MainTex white
#pragma global _ColorClouds vec4
#pragma global _ColorFog vec4
#pragma global _ColorFogSun vec4
#pragma global _SunDir vec4
uniform sampler2D _MainTex;
#vertex
out vec2 vUV;
out float vFoot;
out float vSun;
void main() {
    vUV = zel_UV;
    // Vertices 0 and 1 are the feet: their corner colour has green 0.5, the tops green 0 or 1.
    vFoot = zel_Vertex.y < 1.0 ? 1.0 : 0.0;
    vec4 world = zel_ObjectToWorld * vec4(zel_Vertex, 1.0);
    vec3 dir = normalize(world.xyz - zel_CameraPos.xyz);
    vSun = max(dot(dir, -normalize(_SunDir.xyz + vec3(0.0, 1e-5, 0.0))), 0.0);
    gl_Position = zel_MatrixVP * world;
}
#fragment
in vec2 vUV;
in float vFoot;
in float vSun;
out vec4 fragColor;
void main() {
    vec4 t = texture(_MainTex, vUV);
#ifdef ZEL_FALLBACK
    vec3 fog = _ColorFog.rgb;
#else
    vec3 fog = mix(_ColorFog.rgb, _ColorFogSun.rgb, vSun * vSun * vSun);
#endif
    vec3 lit = _ColorClouds.rgb * t.rgb * clamp(zel_Ambient.rgb + zel_SunColor.rgb * 0.7, 0.0, 1.0);
    vec3 c = mix(lit, fog, clamp(vFoot * 0.8, 0.0, 1.0));
    fragColor = vec4(c, t.a);
}
