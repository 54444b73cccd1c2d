// A tinted picture that adds light to what lies behind it: glows, sparks and rays.

VARYING(0) vec2 uv;
VARYING(1) vec4 tint;

#ifdef VERTEX
void main()
{
    uv = uv0;
    tint = vec4(color.rgb * color.a * qt_Opacity, 0.0);
    gl_Position = qt_Matrix * position;
}
#else
void main() { fragColor = texture(_MainTex, fromTop(uv)) * tint; }
#endif
