// Cirrus: a wide, high sheet of thin streaks in the cloud colour, fading out towards its rim and
// into the fog colour near the horizon.
#pragma queue 1002
#pragma lod 300
#pragma blend alpha
#pragma zwrite off
#pragma cull off
#pragma property _MainTex white
#pragma property _Opacity 0.7
#pragma global _ColorClouds vec4
#pragma global _ColorFog vec4
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform float _Opacity;
#vertex
out vec2 vUV;
out vec2 vRim;
void main() {
    vUV = zel_UV * _MainTex_ST.xy + _MainTex_ST.zw;
    vRim = zel_UV * 2.0 - 1.0;
    gl_Position = zel_MatrixVP * (zel_ObjectToWorld * vec4(zel_Vertex, 1.0));
}
#fragment
in vec2 vUV;
in vec2 vRim;
out vec4 fragColor;
void main() {
    vec4 t = texture(_MainTex, vUV);
    float r = length(vRim);
    float fade = clamp(1.0 - r, 0.0, 1.0);
#ifdef ZEL_FALLBACK
    vec3 c = _ColorClouds.rgb;
#else
    vec3 c = mix(_ColorFog.rgb, _ColorClouds.rgb, clamp(fade * 2.0, 0.0, 1.0));
#endif
    c *= clamp(zel_Ambient.rgb + zel_SunColor.rgb * 0.7, 0.0, 1.0);
    fragColor = vec4(c * t.rgb, t.a * fade * _Opacity);
}
