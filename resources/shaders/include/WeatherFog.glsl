// The shading of the ground, roads and buildings: the weather's fog (its colour, towards the sun
// "_ColorFogSun", in rgb and how much of it covers the surface in alpha; none until a weather
// publishes a fog length) and the sun's light. Both are worked out per vertex: over one of these
// triangles neither changes enough to show. Point lights, which do, keep the light per pixel, as does
// ZEL_PIXEL_SHADING.
#pragma global _ColorFog vec4
#pragma global _ColorFogSun vec4
#pragma global _FogStart float
#pragma global _FogLength float
#pragma global _SunDir vec4
#if defined(ZEL_NO_POINT_LIGHTS) && !defined(ZEL_PIXEL_SHADING)
#define ZEL_VERTEX_SUN 1
#endif
vec4 WeatherFog(vec3 world) {
    if (_FogLength <= 0.0) return vec4(0.0);
    vec3 d = world - zel_CameraPos.xyz;
    float dist = length(d);
    float f = clamp((dist - _FogStart) / _FogLength, 0.0, 1.0);
    float sun = clamp(dot(d / max(dist, 1e-4), -_SunDir.xyz) * 0.5 + 0.5, 0.0, 1.0);
    return vec4(mix(_ColorFog.rgb, _ColorFogSun.rgb, sun * sun), f);
}
vec3 ApplyWeatherFog(vec3 c, vec4 fog) { return mix(c, fog.rgb, fog.a); }
// Ambient and sun, as zel_Lighting gives them without point lights.
vec3 SunLight(vec3 n) { return zel_Ambient.rgb + zel_SunColor.rgb * max(dot(n, zel_SunDir.xyz), 0.0); }
