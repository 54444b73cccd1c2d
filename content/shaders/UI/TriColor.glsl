// A grey picture shaded with a main, a shadow and a highlight colour.

VARYING(0) vec4 uvAndRanges;
VARYING(1) vec4 base;
VARYING(2) vec4 shadow;
VARYING(3) vec4 highlight;

#ifdef VERTEX
void main()
{
    uvAndRanges = vec4(uv0, uv3);
    base = vec4(color.rgb, color.a * qt_Opacity);
    shadow = unpackColor(uv1);
    highlight = unpackColor(uv2);
    gl_Position = qt_Matrix * position;
}
#else
void main()
{
    vec4 texel = texture(_MainTex, fromTop(uvAndRanges.xy));
    fragColor = shadeTriColor(texel, base, shadow, highlight, uvAndRanges.zw);
}
#endif
