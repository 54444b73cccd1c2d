/*
 * Counts down the time of each frame and steps an image through single sprites or the cells of
 * sheets. Showing the object starts at the first offset, and the last pass ends by reporting and
 * hiding it.
 */
#include "ui/effects/SpriteAnimatorCallbackView.h"

#include "engine/Clock.h"

namespace Tovrik {

void SpriteAnimatorCallbackView::OnEnable()
{
    // The sprites are loaded on the first showing and kept for later ones.
    if (sheets.empty()) {
        for (const std::string& path : Sprites)
            sheets.push_back(Sprite::Load(path));
        if (sheets.empty())
            sheets.push_back(image->GetSprite());
        // A size below 1 would give no frames and a division by zero. Two sheets of size 4 make 32
        // frames.
        sheetSize = std::max(*sheetSize, 1);
        frameCount = static_cast<int>(sheets.size()) * sheetSize * sheetSize;
    }
    pass = 0;
    BeginPass();
}

void SpriteAnimatorCallbackView::Update()
{
    if (frame + 1 < frameCount) {
        timer -= Clock::DeltaSeconds();
        if (timer <= 0) {
            ++frame;
            ShowFrame();
        }
    } else if (++pass < Offsets->size()) {
        BeginPass();
    } else {
        // Listeners hear of the end while the object is still active.
        animationComplete.OnNext();
        SetActive(false);
    }
}

void SpriteAnimatorCallbackView::BeginPass()
{
    if (pass < Offsets->size())
        Object().SetAnchoredPosition((*Offsets)[pass]);
    frame = 0;
    ShowFrame();
}

void SpriteAnimatorCallbackView::ShowFrame()
{
    timer = TotalTime / static_cast<float>(frameCount);
    const int cells = sheetSize * sheetSize;
    image->SetSprite(sheets[static_cast<std::size_t>(frame / cells)]);
    if (cells == 1)
        return;
    // A sheet is read in rows from its upper left.
    const float side = 1 / static_cast<float>(*sheetSize);
    // With size 4, frame 21 is on the second sheet at column 1, row 1. Texture coordinates count
    // from the bottom, so its corner is (0.25, 0.5).
    const int column = frame % sheetSize;
    const int row = frame % cells / sheetSize;
    image->SetUvRect({static_cast<float>(column) * side, 1 - static_cast<float>(row + 1) * side, side, side});
}

} // namespace Tovrik
