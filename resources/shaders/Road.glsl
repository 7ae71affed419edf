// Roads and railways: the strip's texture (u along the road, v across), faded at the verges by the
// vertex alpha so the strip blends into the ground, tinted by "_HueColor", lit by the sun, with the
// tree shadows of "_Shadows" and the weather's fog. RAIL draws sleepers and two rails instead.
#pragma queue 2001
#pragma lod 300
#pragma blend alpha
#pragma property _MainTex white
#pragma property _HueColor 1 1 1 1
#pragma global _Shadows sampler2D
#include "include/WeatherFog"
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _HueColor;

#vertex
out vec4 vFog;
out vec2 vShadowUV;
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
    vShadowUV = (world.xz + 3000.0) / 6000.0;
    gl_Position = zel_MatrixVP * world;
}
#fragment
in vec4 vFog;
in vec2 vShadowUV;
in vec3 vLight;
in vec2 vUV;
in vec3 vNormal;
in vec3 vWorld;
in vec4 vColor;
out vec4 fragColor;
void main() {
    vec3 c = texture(_MainTex, vUV).rgb * _HueColor.rgb;
#ifdef RAIL
    // Sleepers every half texture repeat, two steel rails across the middle of the strip.
    float sleeper = step(0.5, fract(vUV.x * 8.0));
    c *= mix(0.7, 1.0, sleeper);
    float rail = step(abs(abs(vUV.y - 0.5) - 0.12), 0.02);
    c = mix(c, vec3(0.55, 0.56, 0.6), rail);
#else
    // A pale centre line on the carriageway.
    float line = step(abs(vUV.y - 0.5), 0.012) * step(0.5, fract(vUV.x * 2.0));
    c = mix(c, vec3(0.85, 0.85, 0.8), line);
#endif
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
#ifndef ZEL_FALLBACK
    if (all(greaterThanEqual(vShadowUV, vec2(0.0))) && all(lessThanEqual(vShadowUV, vec2(1.0))))
        light *= mix(vec3(1.0), texture(_Shadows, vShadowUV).rgb, 0.8);
#endif
#ifdef ZEL_PIXEL_SHADING
    fragColor = vec4(ApplyWeatherFog(c * light, WeatherFog(vWorld)), vColor.a);
#else
    fragColor = vec4(ApplyWeatherFog(c * light, vFog), vColor.a);
#endif
}
