#include "engine/Services.h"

#include "engine/Audio.h"
#include "engine/Http.h"
#include "engine/PackagedResources.h"
#include "engine/Tween.h"

namespace Tovrik::Services {

void BeginFrame()
{
    Http::DeliverResponses();
}

void Advance(double seconds)
{
    Tweens::Advance(seconds);
    if (!Audio::HasDevice())
        Audio::Skip(seconds);
}

void Reset()
{
    Http::AbortAll();
    Tweens::KillAll();
    Tweens::Advance(0);
    Audio::CloseDevice();
    for (const AudioChannel channel : {AudioChannel::Music, AudioChannel::Sfx})
        Audio::SetChannelDecibels(channel, 0);
    PackagedResources::ClearCache();
}

} // namespace Tovrik::Services
