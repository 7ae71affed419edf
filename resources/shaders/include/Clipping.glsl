// The world-space rectangle _ClipMinX.._ClipMaxX, _ClipMinY.._ClipMaxY that CLIPPING keeps (clipped
// scroll areas), open to everything by default; zel_Clipped tells a fragment outside it.
#pragma property _ClipMinX -100000
#pragma property _ClipMinY -100000
#pragma property _ClipMaxX 100000
#pragma property _ClipMaxY 100000
uniform float _ClipMinX;
uniform float _ClipMinY;
uniform float _ClipMaxX;
uniform float _ClipMaxY;
bool zel_Clipped(vec3 world) {
    return world.x < _ClipMinX || world.x > _ClipMaxX || world.y < _ClipMinY || world.y > _ClipMaxY;
}
