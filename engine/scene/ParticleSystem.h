#pragma once

#include <string_view>

#include "engine/scene/Abilities.h"
#include "engine/scene/Node.h"

namespace engine {

class Value;

/// Emits particles from its position while it is on stage, and draws them all in one call.
///
/// A particle file is a property list with the keys below. Those marked * have a companion that
/// ends in "Variance": each particle's value lies at random up to that far to either side.
///
///     texture                   an image beside the file, or on the search paths; without one, plain squares
///     additive                  true adds light instead of covering
///     maxCount                  the most particles alive at once; required
///     rate                      particles a second; by default maxCount / life
///     duration                  seconds of emission; absent or negative is for ever
///     life *                    seconds; required
///     sourceSpread              "{x,y}": how far from the emitter a particle may be born
///     angle *, speed *          degrees anticlockwise from the right, and points a second
///     gravity                   "{x,y}", points a second squared
///     radialAcceleration *      away from the emitter
///     tangentialAcceleration *  anticlockwise round it
///     startSize *, endSize *    points
///     startColor *, endColor *  "red green blue alpha", each from 0 to 1; by default white
///     startSpin *, endSpin *    degrees clockwise
///
/// An absent end value keeps the particle's start value, and any other absent number is 0.
class ParticleSystem : public Node, public Textured {
public:
    /// What particles that are already under way follow. The values are those of data files.
    enum class PositionType {
        Free,      ///< nothing: they keep their place in the world
        Relative,  ///< the emitter's parent
        Grouped,   ///< the emitter
    };

    /// A pooled system; null and a log line when the file or its image is missing or damaged.
    static ParticleSystem* load(std::string_view file);

    ParticleSystem(const Value& description, Texture* texture);
    ~ParticleSystem() override;

    PositionType positionType() const { return positionType_; }
    void setPositionType(PositionType type);
    /// Replaces the horizontal half of the file's "sourceSpread".
    void setSourceSpreadX(float spread);
    /// Whether the system leaves its parent once emission is over and the last particle has died.
    void setRemovesWhenFinished(bool removes) { removesWhenFinished_ = removes; }

    bool isEmitting() const { return emitting_; }
    size_t particleCount() const;
    /// Ends the emission; the living particles live on.
    void stop() { emitting_ = false; }
    /// Drops the living particles and emits from the beginning.
    void restart();

    void onEnter() override;
    void update(float seconds) override;
    void draw() override;

private:
    struct Recipe;
    struct Particle;

    void emit(float seconds);
    /// From the node's space to the one that the particles follow.
    Matrix toFollowedSpace() const;

    std::unique_ptr<Recipe> recipe_;
    Ref<Texture> texture_;
    std::vector<Particle> particles_;  ///< oldest first
    PositionType positionType_ = PositionType::Free;
    float elapsed_ = 0;
    float owed_ = 0;  ///< the fraction of a particle that is due but not yet born
    bool emitting_ = true;
    bool removesWhenFinished_ = false;
};

}  // namespace engine
