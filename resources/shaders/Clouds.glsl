// Close clouds: each cloud is four vertices on one point, spread in the shader into a sprite facing
// the camera. The corner colour says where each corner goes (blue and green: right and up, as 0..1)
// and how it is lit (red: brightness, alpha: weight of the sun-side colour). The mesh's triangles
// come sorted back to front. Clouds fade in the fog like the ground.
#pragma queue 3100
#pragma lod 300
#pragma blend alpha
#pragma zwrite off
#pragma cull off
#pragma property _MainTex white
#pragma property _Size 700
#pragma global _ColorClouds vec4
#pragma global _ColorFog vec4
#pragma global _ColorSun vec4
#pragma global _FogStart float
#pragma global _FogLength float
uniform sampler2D _MainTex;
uniform float _Size;
#vertex
out vec2 vUV;
out vec3 vLight;
out float vFog;
void main() {
    vec4 world = zel_ObjectToWorld * vec4(zel_Vertex, 1.0);
    vec3 right = zel_MatrixInvV[0].xyz;
    vec3 up = zel_MatrixInvV[1].xyz;
    vec2 corner = vec2(zel_Color.b, zel_Color.g) * 2.0 - 1.0;
    world.xyz += (right * corner.x + up * corner.y) * _Size;
    vUV = zel_UV;
    vec3 scene = clamp(zel_Ambient.rgb + zel_SunColor.rgb * 0.7, 0.0, 1.0);
#ifdef ZEL_FALLBACK
    vLight = _ColorClouds.rgb * scene;
#else
    vLight = _ColorClouds.rgb * scene * mix(vec3(0.78), _ColorSun.rgb, zel_Color.a) * zel_Color.r;
#endif
    float dist = length(world.xyz - zel_CameraPos.xyz);
    vFog = _FogLength > 0.0 ? clamp((dist - _FogStart) / _FogLength, 0.0, 1.0) : 0.0;
    gl_Position = zel_MatrixVP * world;
}
#fragment
in vec2 vUV;
in vec3 vLight;
in float vFog;
out vec4 fragColor;
void main() {
    vec4 t = texture(_MainTex, vUV);
    vec3 c = mix(t.rgb * vLight, _ColorFog.rgb, vFog);
    fragColor = vec4(c, t.a * _ColorClouds.a * (1.0 - vFog * 0.6));
}
