#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// Soft round specks that face the camera. Lengths are world units, whatever the object's scale, unless
/// `scalesWithObject` is set; directions are the object's own, and gravity is the world's.
struct ParticleSettings {
    float rate = 10;    ///< Specks a second.
    int burst = 0;      ///< Specks at the start.
    float duration = 1; ///< Of the emission, when it does not loop.
    bool loop = true;
    bool playOnEnable = true;
    bool prewarm = false; ///< Starts as if it had always run.
    bool destroyWhenDone = false;
    bool scalesWithObject = false;

    float lifetime = 1;
    Vec3 area; ///< Half the size of the ellipsoid in which specks appear.
    Vec3 velocity;
    float scatter = 0; ///< Speed added in a random direction.
    Vec3 gravity;
    float swirl = 0; ///< Degrees a second about the object's y axis.
    float startSize = 1, endSize = 1;
    Color startColor, endColor{1, 1, 1, 0};
    bool additive = false;
};

/// Its state is a clock and nothing more: the specks are worked out from it when they are drawn.
class ParticleSystem : public Renderer {
public:
    explicit ParticleSystem(const ParticleSettings& settings);

    /// These three reach the systems of the object's descendants too.
    void play();
    /// Ends the emission; the specks in flight live on.
    void stop();
    void pause();

    /// Emitting, or with specks in flight, and not paused.
    bool isPlaying() const;
    bool isEmitting() const;

    struct Speck {
        Vec3 position;
        float size = 0;
        Color color;
    };
    /// Adds the specks in flight to the list, as they are in the world.
    void appendSpecks(std::vector<Speck>& specks) const;

    Bounds worldBounds() const override;
    void onEnable() override;
    void onDisable() override;
    void onFrame() override;

    ParticleSettings settings;
    float speed = 1; ///< Of its clock.

private:
    void start();
    /// World units in a length of the settings.
    float lengthScale() const;
    Speck speckAt(std::uint64_t number, float age) const;

    enum class State { Stopped, Playing, Paused };
    State state = State::Stopped;
    double clock = 0;
    double emissionEnd = 0;
};

} // namespace engine
