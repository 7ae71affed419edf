// The colour and main texture most shaders multiply, with their defaults.
#pragma property _Color 1 1 1 1
#pragma property _MainTex white
uniform vec4 _Color;
uniform sampler2D _MainTex;
