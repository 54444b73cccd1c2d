#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/Handle.h"

namespace Tovrik {

class SceneObject;

/// The part of the window that the game fills. It is kept between 9:21 and 3:4, and the canvas on it is
/// never smaller than the reference size: a tall screen adds height, a wide one adds width.
struct Screen {
    static constexpr Vector2 REFERENCE_SIZE{750, 1334};

    /// In pixels.
    static int Width();
    static int Height();
    /// Resizes the window.
    static void SetResolution(int width, int height);
    /// In pixels, from the lower left corner. A window has no notch, so this is all of it.
    static Rect SafeArea();

    /// The canvas in the world, centred on the origin.
    static Rect Bounds();
    static Vector2 WorldToPixels(Vector2 world);
    static Vector2 PixelsToWorld(Vector2 pixels);

    /// Below 1 the game is drawn with fewer pixels and stretched.
    static float RenderScale();
    static void SetRenderScale(float scale);
    /// Frames a second, at most.
    static int FrameCap();
    static void SetFrameCap(int framesPerSecond);

    /// The colour behind the game, and round it in a window of other proportions.
    static void SetBackdrop(Color color);
    /// The parent for a picture to frame the game with. It fills the window, measures in pixels, belongs to
    /// no scene, and is active only while the game leaves some of the window free.
    static Handle<SceneObject> Surround();
};

} // namespace Tovrik
