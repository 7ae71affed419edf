// The shader probe: white where the full variant draws, black in the fallback, so one read pixel
// tells whether the device runs the full shaders.
#pragma lod 300
#pragma cull off
#vertex
void main() {
    gl_Position = zel_MatrixVP * (zel_ObjectToWorld * vec4(zel_Vertex, 1.0));
}
#fragment
out vec4 fragColor;
void main() {
#ifdef ZEL_FALLBACK
    fragColor = vec4(0.0, 0.0, 0.0, 1.0);
#else
    // A little of what the full shaders use: loops, derivatives and a global block read.
    float s = 0.0;
    for (int i = 0; i < 4; ++i) s += 0.25;
    fragColor = vec4(vec3(s) * (1.0 + 0.0 * dFdx(gl_FragCoord.x)) + zel_Time.xxx * 0.0, 1.0);
#endif
}
