// Forest: billboard trees. Each vertex pair sits on one point; the pair is spread along the camera's
// right axis ("_CameraRight"), colour alpha telling the side (1 right, 0 left) and red the width
// (red * 10 metres). The two sides take the side lights "_PalmLightL" and "_PalmLightR".
#pragma queue 3000
#pragma lod 300
#pragma blend alpha
#pragma cull off
#pragma property _MainTex white
#pragma property _Cutoff 0.45
#pragma global _CameraRight vec4
#pragma global _PalmLightL vec4
#pragma global _PalmLightR vec4
#pragma global _ColorFog vec4
#pragma global _FogStart float
#pragma global _FogLength float
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform float _Cutoff;
#vertex
out vec2 vUV;
out vec3 vLight;
out vec3 vWorld;
void main() {
    vec4 world = zel_ObjectToWorld * vec4(zel_Vertex, 1.0);
    world.xyz += _CameraRight.xyz * (zel_Color.a - 0.5) * zel_Color.r * 10.0;
    vWorld = world.xyz;
    vUV = zel_UV * _MainTex_ST.xy + _MainTex_ST.zw;
    vec3 left = _PalmLightL.rgb, right = _PalmLightR.rgb;
    // Before any forest lighting has run, plain ambient and sun.
    if (dot(left + right, vec3(1.0)) <= 0.0) left = right = zel_Ambient.rgb + zel_SunColor.rgb * 0.6;
#ifdef ZEL_FALLBACK
    vLight = (left + right) * 0.5;
#else
    vLight = mix(left, right, zel_Color.a);
#endif
    gl_Position = zel_MatrixVP * world;
}
#fragment
in vec2 vUV;
in vec3 vLight;
in vec3 vWorld;
out vec4 fragColor;
void main() {
    vec4 tex = texture(_MainTex, vUV);
    if (tex.a < _Cutoff) discard;
    vec3 c = tex.rgb * vLight;
    if (_FogLength > 0.0) {
        float f = clamp((length(vWorld - zel_CameraPos.xyz) - _FogStart) / _FogLength, 0.0, 1.0);
        c = mix(c, _ColorFog.rgb, f);
    }
    fragColor = vec4(c, 1.0);
}
