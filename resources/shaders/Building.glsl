// Town buildings and bridges: an atlas texture tinted by "_HueColor" and by the vertex colour, lit by
// the sun, in the weather's fog.
#pragma queue 2000
#pragma lod 300
#pragma property _MainTex white
#pragma property _HueColor 1 1 1 1
#include "include/WeatherFog"
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _HueColor;

#vertex
out vec4 vFog;
out vec3 vLight;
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
#ifndef ZEL_PIXEL_SHADING
    vFog = WeatherFog(world.xyz);
#endif
#ifdef ZEL_VERTEX_SUN
    vLight = SunLight(vNormal);
#endif
    gl_Position = zel_MatrixVP * world;
}
#fragment
in vec4 vFog;
in vec3 vLight;
in vec2 vUV;
in vec3 vNormal;
in vec3 vWorld;
in vec4 vColor;
out vec4 fragColor;
void main() {
    vec3 c = texture(_MainTex, vUV).rgb * _HueColor.rgb * vColor.rgb;
#ifndef ZEL_VERTEX_SUN
    vec3 n = normalize(vNormal);
#endif
#ifdef ZEL_VERTEX_SUN
    vec3 light = vLight;
#elif defined(ZEL_FALLBACK)
    vec3 light = SunLight(n);
#else
    vec3 light = zel_Lighting(vWorld, n);
#endif
#ifdef ZEL_PIXEL_SHADING
    fragColor = vec4(ApplyWeatherFog(c * light, WeatherFog(vWorld)), 1.0);
#else
    fragColor = vec4(ApplyWeatherFog(c * light, vFog), 1.0);
#endif
}
