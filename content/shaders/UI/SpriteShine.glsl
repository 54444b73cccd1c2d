// A plain or tri-colour picture with a band of light. The first texture coordinate holds the
// picture's own pair, packed, and the place along the sweep.

uniform float _ShinePercent = -0.25;
uniform float _ShineWidth = 0.2;
uniform vec4 _ShineColor = vec4(1.0, 1.0, 1.0, 0.55);

VARYING(0) vec4 uvAndRanges;
VARYING(1) vec4 base;
VARYING(2) vec4 shadow;
VARYING(3) vec4 highlight;
VARYING(4) vec2 alongAndShaded;

#ifdef VERTEX
void main()
{
    uvAndRanges = vec4(unpackPair(uv0.x), uv3);
    base = vec4(color.rgb, color.a * qt_Opacity);
    shadow = unpackColor(uv1);
    highlight = unpackColor(uv2);
    alongAndShaded = vec2(unpackPair(uv0.y).x, step(0.5, uv1.y + uv2.y));
    gl_Position = qt_Matrix * position;
}
#else
void main()
{
    vec4 texel = texture(_MainTex, fromTop(uvAndRanges.xy));
    vec4 lit = mix(texel * premultiply(base), shadeTriColor(texel, base, shadow, highlight, uvAndRanges.zw),
                   alongAndShaded.y);
    float band = shineBand(alongAndShaded.x, _ShinePercent, _ShineWidth) * _ShineColor.a;
    fragColor = vec4(mix(lit.rgb, _ShineColor.rgb * lit.a, band), lit.a);
}
#endif
