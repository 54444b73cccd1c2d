#pragma once

/// What the frame loop owes the engine's services.
namespace Tovrik::Services {

/// Delivers the answers to web requests.
void BeginFrame();

/// Plays tweens on, and sounds too unless a device does.
void Advance(double seconds);

/// Ends every request and tween, closes the sound device and forgets the loaded resources.
void Reset();

} // namespace Tovrik::Services
