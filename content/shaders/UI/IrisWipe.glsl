// A cover with a round hole in its middle: wide open at _Scale 1, shut at 0.

uniform float _Scale = 1.0;

VARYING(0) vec2 uv;
VARYING(1) vec4 tint;

#ifdef VERTEX
void main()
{
    uv = uv0;
    tint = vec4(color.rgb, 1.0) * color.a * qt_Opacity;
    gl_Position = qt_Matrix * position;
}
#else
void main()
{
    // Measured in pixels, so that the hole is round whatever the cover's proportions.
    vec2 size = 1.0 / vec2(length(vec2(dFdx(uv.x), dFdy(uv.x))), length(vec2(dFdx(uv.y), dFdy(uv.y))));
    float radius = _Scale * (0.5 * length(size) + 3.0) - 2.0;
    fragColor = tint * clamp(length((uv - 0.5) * size) - radius, 0.0, 1.0);
}
#endif
