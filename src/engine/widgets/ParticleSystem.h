#pragma once

#include "engine/widgets/Image.h"

#include <random>
#include <vector>

namespace Tovrik {

/// Snow, sparks and confetti: copies of a sprite (or plain squares) that start anywhere in its box, fly and
/// fade. Its colour is the one they start with. They draw on random numbers of their own, so that
/// decoration never changes the course of a seeded game.
class ParticleSystem : public Image {
public:
    ParticleSystem();

    /// Starts over: the burst at once, then the steady rate until the duration is up, or for ever.
    void Play();
    /// Stops emitting; the particles live out their time.
    void Stop() { playing = false; }
    void Clear();
    bool IsPlaying() const { return playing; }
    void Emit(int count);
    /// Jumps ahead in time.
    void Simulate(float seconds);

    float Duration() const;
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    Vector2 TextureSize() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPopulateMesh(VertexBuffer& buffer) override;

private:
    struct Particle {
        Vector2 Position;
        Vector2 Velocity;
        Tovrik::Color Color;
        float Size = 0;
        float Angle = 0;
        float Spin = 0;
        float Age = 0;
        float Life = 0;
    };

    void Advance(float seconds);
    /// Between `middle * (1 - variation)` and `middle * (1 + variation)`.
    float Vary(float middle, float variation);

    std::vector<Particle> particles;
    std::minstd_rand random;
    bool playing = false;
    float elapsed = 0;
    float owed = 0;
};

} // namespace Tovrik
