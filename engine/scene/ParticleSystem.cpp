/*
 * Reads a particle description, then emits, moves and draws the particles it describes. The
 * description becomes a recipe of means and variances, from which each particle picks its own
 * values once, at birth. Every update ages the living particles, drops the dead and lets emit()
 * add new ones, so drawing meets only particles with life left. A particle remembers where the
 * emitter stood, in a space chosen by the position type, and its offset from there; draw() brings
 * the two together in the node's own space.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <glm/glm.hpp>
#include <sstream>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Random.h"
#include "engine/core/Value.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/Transform.h"

namespace engine {
namespace {

constexpr int kMostParticles = 10'000;
/// Every number of a file is cut to this, so that no product of them overflows.
constexpr float kLargest = 1e6f;

float bounded(float number) { return std::clamp(number, -kLargest, kLargest); }

Point readPoint(const Value& value) {
    const Point point = parsePoint(value.text());
    return {bounded(point.x), bounded(point.y)};
}

void read(const Value& value, float& number) { number = bounded(value.toFloat()); }

void read(const Value& value, glm::vec4& color) {
    std::istringstream words(value.text());
    std::string word;
    // Channels beyond the last word keep their earlier value: "1 0.5" over a fallback of all ones
    // gives 1, 0.5, 1, 1.
    for (int channel = 0; channel < 4 && words >> word; ++channel) color[channel] = bounded(parseFloat(word));
}

float scatter(float reach) { return reach == 0 ? 0 : reach * random::between(-1, 1); }
glm::vec4 scatter(glm::vec4 reach) { return {scatter(reach.r), scatter(reach.g), scatter(reach.b), scatter(reach.a)}; }

/// A value that differs from particle to particle.
template <class T>
struct Varied {
    Varied(const Value& description, std::string_view key, T fallback = T(0))
        : mean(fallback), given(description.has(key)) {
        // Reading a number overwrites what was there, so an absent key must be skipped or the
        // fallback would be lost.
        if (given) read(description[key], mean);
        read(description[concat(key, "Variance")], variance);
    }

    T pick() const { return mean + scatter(variance); }

    T mean, variance{0};
    bool given;
};

/// A value that changes evenly over a particle's life.
template <class T>
struct Ramp {
    T at(float progress) const { return start + (end - start) * progress; }

    T start, end;
};

template <class T>
struct VariedRamp {
    VariedRamp(const Value& description, std::string_view name, T fallback = T(0))
        : start(description, concat("start", name), fallback), end(description, concat("end", name), fallback) {}

    Ramp<T> pick() const {
        const T first = start.pick();
        // Without an end mean the value stays at what this particle picked for its start, variance
        // included; an end variance alone has no effect.
        return {first, end.given ? end.pick() : first};
    }

    Varied<T> start, end;
};

// Anticlockwise, unlike a node's rotation: 90 degrees gives {0,1}.
Point direction(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }
Point quarterTurn(Point vector) { return {-vector.y, vector.x}; }

Rgba toRgba(glm::vec4 color) {
    // The clamp keeps the conversion to bytes in range, and adding a half rounds to the nearest:
    // 0.5 becomes 127.5 and then 128.
    const glm::vec<4, uint8_t> bytes(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

}  // namespace

struct ParticleSystem::Recipe {
    explicit Recipe(const Value& file)
        : maxCount(std::clamp(file["maxCount"].toInt(), 0, kMostParticles)),
          duration(file.has("duration") ? file["duration"].toFloat() : -1),
          sourceSpread(readPoint(file["sourceSpread"])),
          gravity(readPoint(file["gravity"])),
          life(file, "life"),
          angle(file, "angle"),
          speed(file, "speed"),
          radialAcceleration(file, "radialAcceleration"),
          tangentialAcceleration(file, "tangentialAcceleration"),
          size(file, "Size"),
          spin(file, "Spin"),
          color(file, "Color", glm::vec4(1)) {
        if (file.has("rate")) {
            rate = bounded(file["rate"].toFloat());
        } else if (life.mean > 0) {
            // Just enough to keep the system full: 200 particles that live 4 seconds need 50 a
            // second. With neither a rate nor a life above 0, the rate stays 0 and nothing is
            // emitted.
            rate = bounded(static_cast<float>(maxCount) / life.mean);
        }
    }

    size_t maxCount;
    float duration, rate = 0;
    Point sourceSpread, gravity;
    Varied<float> life, angle, speed, radialAcceleration, tangentialAcceleration;
    VariedRamp<float> size, spin;
    VariedRamp<glm::vec4> color;
};

struct ParticleSystem::Particle {
    Particle(const Recipe& recipe, Point emitter)
        : source(emitter),
          offset{scatter(recipe.sourceSpread.x), scatter(recipe.sourceSpread.y)},
          velocity(direction(recipe.angle.pick())),
          life(recipe.life.pick()),
          radialAcceleration(recipe.radialAcceleration.pick()),
          tangentialAcceleration(recipe.tangentialAcceleration.pick()),
          size(recipe.size.pick()),
          spin(recipe.spin.pick()),
          color(recipe.color.pick()) {
        velocity = velocity * recipe.speed.pick();
    }

    bool isDead() const { return age >= life; }

    void advance(float seconds, Point gravity) {
        age += seconds;
        // A particle that dies in this step is not moved, as update() and emit() discard it next.
        if (isDead()) return;
        const float distance = offset.length();
        // At the emitter itself there is no outward direction, so only gravity acts there.
        const Point outwards = distance > 0 ? offset / distance : Point();
        const Point gain =
            (gravity + outwards * radialAcceleration + quarterTurn(outwards) * tangentialAcceleration) * seconds;
        // Uses the average of the old and new velocity, so gravity alone gives the same path at
        // any frame rate. At a speed of 10 with a pull of -20 over half a second, the gain is -10
        // and the particle moves 2.5.
        offset += (velocity + gain / 2) * seconds;
        velocity += gain;
    }

    Quad quad(Point center) const {
        // Dead particles never stay in the list, so life is above age here and progress lies from
        // 0 to just under 1.
        const float progress = age / life;
        const Rgba tint = toRgba(color.at(progress)).premultiplied();
        // Half the side, as the corners lie one step each way from the centre. The negated spin
        // turns the picture clockwise.
        const Point right = direction(-spin.at(progress)) * (std::max(size.at(progress), 0.0f) / 2);
        const Point up = quarterTurn(right);
        const auto corner = [&](Point place, float u, float v) { return Vertex{place.x, place.y, 0, tint, u, v}; };
        return {corner(center - right - up, 0, 1), corner(center + right - up, 1, 1), corner(center - right + up, 0, 0),
                corner(center + right + up, 1, 0)};
    }

    Point source;  ///< where the emitter was at its birth, in the followed space
    Point offset, velocity;
    float age = 0, life, radialAcceleration, tangentialAcceleration;
    Ramp<float> size, spin;
    Ramp<glm::vec4> color;
};

// Gives null, with a log line, if the description could not produce particles or its image cannot
// be loaded. A description that names no image is accepted and drawn without a texture.
ParticleSystem* ParticleSystem::load(std::string_view file) {
    const Value description = readPropertyList(file);
    if (description.isNull()) return nullptr;
    if (description["maxCount"].toInt() <= 0 || description["life"].toFloat() <= 0) {
        log::error("The particle file ", file, " needs a maxCount and a life above 0");
        return nullptr;
    }

    Texture* texture = nullptr;
    if (const std::string& image = description["texture"].text(); !image.empty()) {
        const std::string path = files().fullPath(file);
        // Without a slash rfind() gives npos, and adding 1 wraps it to 0, so the prefix is empty
        // and the image name stands alone.
        const std::string beside = path.substr(0, path.rfind('/') + 1) + image;
        // An image beside the particle file wins over one found by the bare name.
        texture = textures().load(files().exists(beside) ? beside : image);
        if (!texture) {
            log::error("The particle file ", file, " lacks its image ", image);
            return nullptr;
        }
    }
    return create<ParticleSystem>(description, texture);
}

ParticleSystem::ParticleSystem(const Value& description, Texture* texture)
    : recipe_(std::make_unique<Recipe>(description)), texture_(texture) {
    // emit() never goes beyond maxCount, so the list does not have to grow later.
    particles_.reserve(recipe_->maxCount);
    if (description["additive"].toBool()) setBlendFunc(kAdditiveBlend);
}

// Defined here, where Recipe and Particle are complete types, as destroying them requires.
ParticleSystem::~ParticleSystem() = default;

size_t ParticleSystem::particleCount() const { return particles_.size(); }

void ParticleSystem::setPositionType(PositionType type) {
    if (std::exchange(positionType_, type) == type) return;
    // Birthplaces in the old space mean nothing in the new one, so all particles are gathered
    // around where the emitter is now, each keeping its offset.
    const Point emitter = transformed(toFollowedSpace(), {});
    for (Particle& particle : particles_) particle.source = emitter;
}

void ParticleSystem::restart() {
    particles_.clear();
    elapsed_ = owed_ = 0;
    emitting_ = true;
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::update(float seconds) {
    // Also turns away a time that is not a number, which "seconds <= 0" would let through.
    if (!(seconds > 0)) return;
    seconds = bounded(seconds);
    for (Particle& particle : particles_) particle.advance(seconds, recipe_->gravity);
    std::erase_if(particles_, [](const Particle& particle) { return particle.isDead(); });
    // Comes after the ageing, because emit() advances the new particles itself by the part of the
    // step they have lived.
    if (emitting_) emit(seconds);
    if (removesWhenFinished_ && !emitting_ && particles_.empty()) removeFromParent();
}

// Affects only particles born from now on, since the offset is picked at birth.
void ParticleSystem::setSourceSpreadX(float spread) { recipe_->sourceSpread.x = spread; }

void ParticleSystem::emit(float seconds) {
    const Recipe& recipe = *recipe_;
    emitting_ = recipe.duration < 0 || elapsed_ + seconds < recipe.duration;
    // The part of the step during which the source was still open. With a duration of 1, 0.9
    // elapsed and a step of 0.25, that is 0.1; the other 0.15 is added to each newcomer's age.
    const float open = emitting_ ? seconds : recipe.duration - elapsed_;
    elapsed_ += seconds;
    if (recipe.rate <= 0) return;

    float due = 0;
    // Carries the fraction of a particle over to the next step. At 10 a second and steps of 0.25,
    // the first yields 2 and owes 0.5, the second yields 3. Whole particles for which there is no
    // room are dropped, not owed.
    owed_ = std::modf(owed_ + recipe.rate * open, &due);
    const auto room = static_cast<float>(recipe.maxCount - particles_.size());
    const Point emitter = transformed(toFollowedSpace(), {});
    for (int younger = static_cast<int>(std::min(due, room)) - 1; younger >= 0; --younger) {
        // Each starts as old as it would be by now, so a stream is even at any frame rate.
        Particle particle(recipe, emitter);
        // With a rate of 10, two due and 0.5 owed, the ages are 0.15 and 0.05, which is the
        // spacing of 0.1 that the rate asks for. The oldest is added first.
        particle.advance(std::max(seconds - open, 0.0f) + (owed_ + static_cast<float>(younger)) / recipe.rate,
                         recipe.gravity);
        if (!particle.isDead()) particles_.push_back(particle);
    }
}

// Leads from the node's own space to the one in which birthplaces stay put: the world for Free,
// the parent for Relative. For the remaining type it is the identity, so particles move along with
// the node.
Matrix ParticleSystem::toFollowedSpace() const {
    if (positionType_ == PositionType::Free) return toWorldMatrix();
    return positionType_ == PositionType::Relative ? toParentMatrix() : Matrix(1);
}

void ParticleSystem::draw() {
    const Matrix toFollowed = toFollowedSpace();
    // A node scaled to nothing has no inverse matrix and nothing to show.
    if (glm::determinant(toFollowed) == 0) return;
    const Matrix toOwn = glm::inverse(toFollowed);
    const Material material{texture_, shader(), blendFunc()};
    for (const Particle& particle : particles_) {
        // Only the birthplace passes through the inverse. The offset is already in the node's own
        // units, so its present scale and rotation apply to older particles too.
        renderer().drawQuad(material, particle.quad(transformed(toOwn, particle.source) + particle.offset));
    }
}

}  // namespace engine
