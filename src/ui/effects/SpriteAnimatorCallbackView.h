#pragma once

#include "engine/widgets/Image.h"
#include "runtime/Subject.h"

#include <memory>
#include <string>
#include <vector>

namespace Tovrik {

/// A flip-book on an `Image`. Each time its object is shown it plays its frames once at each of its offsets,
/// reports that it is done, and hides the object again.
class SpriteAnimatorCallbackView final : public Component {
public:
    /// The frames, by resource path. Without any, the image's own sprite is the only one.
    Setting<std::vector<std::string>> Sprites{this, "sprites"};
    /// Anchored positions. Without any it plays where it is.
    Setting<std::vector<Vector2>> Offsets{this, "offsets"};
    /// The length of one pass, in seconds.
    Setting<float> TotalTime{this, "totalTime", 0.3f};

    Observable<Unit> OnAnimationComplete() const { return animationComplete; }

private:
    void OnEnable() override;
    void Update() override;

    void BeginPass();
    void ShowFrame();

    Ref<Image> image{this};
    /// Above 1, each sprite is a sheet of this many frames across and down.
    Setting<int> sheetSize{this, "sheetSize", 1};

    std::vector<std::shared_ptr<Sprite>> sheets;
    Subject<Unit> animationComplete;
    std::size_t pass = 0;
    int frame = 0;
    int frameCount = 1;
    float timer = 0;
};

} // namespace Tovrik
