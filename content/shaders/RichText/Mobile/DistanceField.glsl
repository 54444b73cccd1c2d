// One layer of a label (shadow, glow, outline or face), cut from the glyphs' distance field.

VARYING(0) vec4 uvAndEdge;
VARYING(1) vec4 tint;

#ifdef VERTEX
void main()
{
    uvAndEdge = vec4(uv0, uv1);
    tint = vec4(color.rgb, 1.0) * color.a * qt_Opacity;
    gl_Position = qt_Matrix * position;
}
#else
void main() { fragColor = tint * glyphCoverage(uvAndEdge.xy, uvAndEdge.zw); }
#endif
