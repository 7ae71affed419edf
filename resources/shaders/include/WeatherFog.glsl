// The weather's fog at a world point: the colour (towards the sun "_ColorFogSun") in rgb and how much
// of it covers the surface in alpha; none until a weather publishes a fog length. Surfaces take it per
// vertex: over a triangle both change too slowly to show the difference (ZEL_PIXEL_FOG: per pixel).
#pragma global _ColorFog vec4
#pragma global _ColorFogSun vec4
#pragma global _FogStart float
#pragma global _FogLength float
#pragma global _SunDir vec4
vec4 WeatherFog(vec3 world) {
    if (_FogLength <= 0.0) return vec4(0.0);
    vec3 d = world - zel_CameraPos.xyz;
    float dist = length(d);
    float f = clamp((dist - _FogStart) / _FogLength, 0.0, 1.0);
    float sun = clamp(dot(d / max(dist, 1e-4), -_SunDir.xyz) * 0.5 + 0.5, 0.0, 1.0);
    return vec4(mix(_ColorFog.rgb, _ColorFogSun.rgb, sun * sun), f);
}
vec3 ApplyWeatherFog(vec3 c, vec4 fog) { return mix(c, fog.rgb, fog.a); }
