// A three-colour picture that bobs along a direction of the screen.

uniform vec4 _Direction = vec4(0.0, 0.0, 0.0, 0.0);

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
    // After the matrix, so that turning the arrow does not turn its motion: about 12 units of the canvas.
    gl_Position.xy += _Direction.xy * vec2(0.032, 0.018) * sin(_Time * 6.0);
}
#else
void main()
{
    vec4 texel = texture(_MainTex, fromTop(uvAndRanges.xy));
    fragColor = shadeTriColor(texel, base, shadow, highlight, uvAndRanges.zw);
}
#endif
