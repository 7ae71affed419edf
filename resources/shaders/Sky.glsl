// Sky dome: the horizon colour ("_ColorFog", towards the sun "_ColorFogSun") rising into the sky
// colour ("_ColorSky", towards the sun "_ColorSkySun"); "_MainTex" holds the blend over the height
// (red) and the sun-side glow (green). Drawn first, behind everything.
#pragma queue 1000
#pragma lod 300
#pragma zwrite off
#pragma cull off
#pragma property _MainTex white
#pragma global _ColorSky vec4
#pragma global _ColorSkySun vec4
#pragma global _ColorFog vec4
#pragma global _ColorFogSun vec4
#pragma global _SunDir vec4
uniform sampler2D _MainTex;
#vertex
out vec3 vDir;
void main() {
    vDir = zel_Vertex;
    vec4 world = zel_ObjectToWorld * vec4(zel_Vertex, 1.0);
    gl_Position = zel_MatrixVP * world;
}
#fragment
in vec3 vDir;
out vec4 fragColor;
void main() {
    vec3 d = normalize(vDir);
    float h = clamp(d.y, 0.0, 1.0);
    vec2 profile = texture(_MainTex, vec2(0.5, h)).rg;
    // Towards the sun: -_SunDir is where the light comes from.
    float sun = max(dot(d, -normalize(_SunDir.xyz + vec3(0.0, 1e-5, 0.0))), 0.0);
#ifdef ZEL_FALLBACK
    vec3 c = mix(_ColorFog.rgb, _ColorSky.rgb, profile.r);
#else
    float glow = sun * sun * sun * profile.g;
    vec3 horizon = mix(_ColorFog.rgb, _ColorFogSun.rgb, glow);
    vec3 sky = mix(_ColorSky.rgb, _ColorSkySun.rgb, glow);
    vec3 c = mix(horizon, sky, profile.r);
#endif
    fragColor = vec4(c, 1.0);
}
