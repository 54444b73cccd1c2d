/*
 * Keeps a list of particles that start inside the box, fly by small time steps and are each drawn
 * as one turned quad. Settings are read from the item at every use, so a change reaches living
 * particles, except for what was drawn at birth, such as size, spin and life. Update calls Advance
 * once per frame, which moves and ages the living, removes the expired and then emits what the
 * rate has earned. Emit, Advance and Clear mark the vertices dirty, and OnPopulateMesh rebuilds
 * the mesh from the list.
 */
#include "engine/widgets/ParticleSystem.h"

#include "engine/Clock.h"
#include "engine/widgets/qt/GraphicItems.h"

#include <numbers>
#include <span>

namespace Tovrik {
namespace {

constexpr int MOST_PARTICLES = 1000;
// In seconds. A frame counts for twice this at most, so after a stall the particles lag instead of
// leaping.
constexpr float LONGEST_STEP = 0.05f;
constexpr float RADIANS = std::numbers::pi_v<float> / 180;

const ParticlesItem& Item(const ParticleSystem& system)
{
    return RequireItem<ParticlesItem>(system);
}

// The generator starts from its default seed, so systems get different seeds, but the same ones in
// the same order of construction.
unsigned NextSeed()
{
    static std::mt19937 seeds;
    return seeds();
}

} // namespace

ParticleSystem::ParticleSystem() : random(NextSeed()) {}

// Particles of an earlier run stay alive. The zero in `elapsed` is also what lets Update warm up
// again.
void ParticleSystem::Play()
{
    playing = true;
    elapsed = 0;
    owed = 0;
    Emit(Item(*this).burst());
}

void ParticleSystem::Clear()
{
    particles.clear();
    SetVerticesDirty();
}

void ParticleSystem::Emit(int count)
{
    const ParticlesItem& item = Item(*this);
    const Rect box = LocalRect();
    const QVariantList colors = item.colors();
    const float variation = item.variation();
    // At the cap the rest of the request is dropped, not postponed.
    for (; count > 0 && ParticleCount() < MOST_PARTICLES; --count) {
        // `Vary(1, 1) - 1` lies between -1 and 1, so direction 90 with spread 40 gives 70 to 110
        // degrees.
        const float heading = (item.direction() + item.spread() / 2 * (Vary(1, 1) - 1)) * RADIANS;
        const Color own = colors.empty() ? Color() : FromQt(colors[random() % colors.size()].value<QColor>());
        particles.push_back(
            {.Position = {box.X + Vary(box.Width / 2, 1), box.Y + Vary(box.Height / 2, 1)},
             .Velocity = Vector2{std::cos(heading), std::sin(heading)} * Vary(item.speed(), variation),
             .Color = GetColor() * own,
             .Size = Vary(item.size(), variation),
             .Angle = item.spin() != 0 ? Vary(180, 1) : 0,
             .Spin = item.spin() * (Vary(1, 1) - 1),
             .Life = Vary(item.life(), variation)});
    }
    SetVerticesDirty();
}

void ParticleSystem::Simulate(float seconds)
{
    while (seconds > 0) {
        const float step = std::min(seconds, LONGEST_STEP);
        Advance(step);
        seconds -= step;
    }
}

float ParticleSystem::Duration() const
{
    return Item(*this).duration();
}

Vector2 ParticleSystem::TextureSize() const
{
    const ParticlesItem& item = Item(*this);
    // The largest a particle can get: size 10, variation 0.5 and end scale 2 give 30. Shrinking
    // ones are largest at birth, hence the floor of 1.
    const float side = item.size() * (1 + item.variation()) * std::max(item.endScale(), 1.0f);
    return {side, side};
}

void ParticleSystem::OnEnable()
{
    if (Item(*this).autoPlay())
        Play();
}

void ParticleSystem::OnDisable()
{
    Stop();
    Clear();
}

void ParticleSystem::Update()
{
    // Warming up waits for the first frame, when the layout has given the box its size.
    if (playing && elapsed == 0 && Item(*this).prewarm())
        Simulate(Item(*this).life());
    if (playing || !particles.empty())
        Advance(std::min(Clock::DeltaSeconds(), 2 * LONGEST_STEP));
}

void ParticleSystem::Advance(float seconds)
{
    const ParticlesItem& item = Item(*this);
    // Exponential decay brakes two half steps exactly as much as one whole step.
    const float kept = std::exp(-item.drag() * seconds);
    const float fall = item.gravity() * seconds;
    for (Particle& particle : particles) {
        particle.Velocity = {particle.Velocity.X * kept, particle.Velocity.Y * kept - fall};
        particle.Position += particle.Velocity * seconds;
        particle.Angle += particle.Spin * seconds;
        particle.Age += seconds;
    }
    // Removal comes before emission, so that the expired make room under the cap.
    std::erase_if(particles, [](const Particle& particle) { return particle.Age >= particle.Life; });

    if (playing) {
        elapsed += seconds;
        // The fraction is carried over: a rate of 30 at 60 frames a second earns half a particle
        // per frame, so one appears every second frame.
        owed += item.rate() * seconds;
        const float due = std::floor(owed);
        owed -= due;
        // Limited before the cast, because a float beyond the range of int has no defined
        // conversion.
        Emit(static_cast<int>(std::min(due, float(MOST_PARTICLES))));
        playing = item.looping() || elapsed < item.duration();
    }
    SetVerticesDirty();
}

void ParticleSystem::OnPopulateMesh(VertexBuffer& buffer)
{
    const ParticlesItem& item = Item(*this);
    const Vector2 shape = OverrideSprite() ? OverrideSprite()->Size() : Vector2{1, 1};
    const auto ramp = [](float share, float over) { return over > 0 ? std::min(share / over, 1.0f) : 1; };
    for (const Particle& particle : particles) {
        const float lived = particle.Life > 0 ? particle.Age / particle.Life : 1;
        const float size = particle.Size * std::lerp(1.0f, item.endScale(), lived);
        // The longer side gets the full size: a 64 by 32 sprite at size 10 has half extents of 5
        // and 2.5.
        const Vector2 half = shape * (size / 2 / std::max(shape.X, shape.Y));
        const float alpha = particle.Color.A * ramp(lived, item.fadeIn()) * ramp(1 - lived, item.fadeOut());
        buffer.AddQuad(-half, half, particle.Color.WithAlpha(alpha), {0, 0}, {1, 1});

        const float cos = std::cos(particle.Angle * RADIANS);
        const float sin = std::sin(particle.Angle * RADIANS);
        // The quad was added around the origin, so its four corners can be turned there first and
        // moved into place afterwards.
        for (Vertex& corner : std::span(buffer.Vertices).last(4)) {
            const auto [x, y] = corner.Position;
            corner.Position = {particle.Position.X + x * cos - y * sin,
                               particle.Position.Y + x * sin + y * cos};
        }
    }
}

float ParticleSystem::Vary(float middle, float variation)
{
    return middle * (1 + variation * std::uniform_real_distribution<float>(-1, 1)(random));
}

} // namespace Tovrik
