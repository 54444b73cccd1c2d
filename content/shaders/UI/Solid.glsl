// Vertex colours alone.

VARYING(0) vec4 tint;

#ifdef VERTEX
void main()
{
    tint = vec4(color.rgb, 1.0) * color.a * qt_Opacity;
    gl_Position = qt_Matrix * position;
}
#else
void main() { fragColor = tint; }
#endif
