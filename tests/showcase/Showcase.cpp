// A small scene that shows the engine off, and logs the input that reaches it.

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Value.h"
#include "engine/platform/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextField.h"
#include "tests/showcase/Art.h"

using namespace engine;

namespace {

constexpr Color kCyan{90, 210, 240}, kAmber{255, 180, 60}, kNavy{10, 22, 48}, kPale{190, 210, 230};
constexpr int kStarCount = 320;
constexpr float kSmallestZoom = 0.5f, kLargestZoom = 2.5f;

// Creates a node, places it in its parent's coordinates and adds it there. The plain pointer
// returned does not own the node, so it is good only while the node lives.
template <class T, class... Args>
T* put(Node* parent, Point position, Args&&... args) {
    T* node = create<T>(std::forward<Args>(args)...);
    node->setPosition(position);
    parent->addChild(node);
    return node;
}

std::string toText(Point place) { return concat(std::lround(place.x), ',', std::lround(place.y)); }

Value trailRecipe() {
    const std::pair<const char*, const char*> settings[] = {
        {"maxCount", "160"},          {"life", "1.6"},  {"lifeVariance", "0.4"},
        {"additive", "true"},         {"speed", "8"},   {"angleVariance", "180"},
        {"startSize", "26"},          {"endSize", "6"}, {"startColor", "1 0.7 0.3 0.9"},
        {"endColor", "0.8 0.2 0.3 0"}};
    Value::Dictionary recipe;
    for (const auto& [key, text] : settings) recipe.emplace(key, Value(text));
    return Value(recipe);
}

/// A planet and its moon among the stars, to be dragged and pinched.
class Space : public Layer {
public:
    Space() {
        auto* sky = put<Sprite>(this, contentSize().center(), art::nebula());
        // Scaled by the width alone. The picture is square, so it also covers the height of a
        // layer that is wider than high.
        sky->setScale(contentSize().width / sky->contentSize().width);
        const auto glow = art::glow();
        stars_ = put<Node>(this, {});
        for (int i = 0; i < kStarCount; ++i) {
            // Scattered past the layer's edges, because onTouchesMoved shifts the stars. In a
            // layer 960 wide the planet gets at most 480 from the centre, and the stars move 480 *
            // 0.15 = 72, well within the margin of 150.
            auto* star = put<Sprite>(stars_, {random::between(-150, 1110), random::between(-150, 790)}, glow);
            // The sixth power keeps most stars tiny: a draw of 0.5 gives a scale of about 0.16,
            // and only draws near 1 come close to 0.65.
            star->setScale(0.15f + std::pow(random::fraction(), 6.0f) * 0.5f);
            // Each star gets its own beat, so that they do not twinkle in step.
            const float beat = random::between(0.8f, 3);
            star->runAction(
                actions::repeatForever(actions::sequence(actions::fadeTo(beat, 90), actions::fadeTo(beat, 255))));
        }
        // Planet, moon and trail all hang from this node, so dragging and zooming change it alone
        // and the orbits go on in its own coordinates.
        world_ = put<Node>(this, {480, 330});
        put<Sprite>(world_, {}, art::planet(360, {14, 50, 130}, {130, 225, 245}));
        moon_ = put<Sprite>(world_, {}, art::planet(56, {110, 70, 50}, {250, 215, 170}));
        trail_ = put<ParticleSystem>(world_, {}, trailRecipe(), &glow->texture());
        trail_->setPositionType(ParticleSystem::PositionType::Relative);
        setTouchEnabled(true);
        setKeysEnabled(true);
        scheduleUpdate();
    }

    void update(float seconds) override {
        angle_ += seconds * 0.7f;
        // The moon turns at half the angle's speed and the trail at twice, so the trail goes round
        // four times for each turn of the moon. At 0.35 radians a second, the moon takes about 18
        // seconds.
        orbit(*moon_, angle_ / 2 + 3.5f, {300, 70}, 0.3f);
        orbit(*trail_, angle_ * 2, {210, 60}, -0.35f);
    }

    void onTouchesBegan(Touches touches) override {
        // Kept in the order they came down, and held by reference so that their places can be read
        // on later moves.
        fingers_.insert(fingers_.end(), touches.begin(), touches.end());
        log::info("touch began ", toText(touches[0]->location()));
        // Measured anew whenever a finger comes or goes. Otherwise the next move would take the
        // jump in centre and gap for a gesture.
        grip_ = currentGrip();
    }

    void onTouchesMoved(Touches) override {
        const Grip grip = currentGrip();
        const float before = world_->scale();
        // The gap is 0 with one finger, which drags without zooming and must not be divided by.
        // From a scale of 2, a gap that grows from 100 to 150 asks for 3 and gets 2.5.
        if (grip_.gap > 0) world_->setScale(std::clamp(before * grip.gap / grip_.gap, kSmallestZoom, kLargestZoom));
        // Keeps the point under the fingers where it is. A planet 100 to the right of the grip
        // moves to 150 when the scale goes from 1 to 1.5. The ratio uses the scale after clamping,
        // so at the limit the planet is not pushed further.
        const Point place = grip.center + (world_->position() - grip_.center) * (world_->scale() / before);
        world_->setPosition(
            {std::clamp(place.x, 0.0f, contentSize().width), std::clamp(place.y, 0.0f, contentSize().height)});
        // The stars follow at 0.15 of the planet's way from the centre, which makes them look far
        // off.
        stars_->setPosition((world_->position() - contentSize().center()) * 0.15f);
        // The next move is measured from here, so each one adds only its own step.
        grip_ = grip;
        log::info("planet at ", toText(world_->position()), " zoom ", std::lround(world_->scale() * 100));
    }

    void onTouchesEnded(Touches touches) override { lift("touch ended ", touches); }
    void onTouchesCancelled(Touches touches) override { lift("touch cancelled ", touches); }
    void onBackKey() override { log::info("back key"); }
    void onMenuKey() override { log::info("menu key"); }

private:
    struct Grip {
        Point center;
        float gap = 0;
    };

    /// On the far half of its path the body passes behind the planet.
    static void orbit(Node& body, float angle, Size radii, float tilt) {
        const float x = std::cos(angle) * radii.width, y = std::sin(angle) * radii.height;
        // The tilt raises the path on one side and lowers it on the other: at x = 300, a tilt of
        // 0.3 adds 90.
        body.setPosition({x, y + x * tilt});
        // Judged by y before the tilt, so the change falls at the two ends of the path. The order
        // is set only when it differs, twice in a turn.
        if (const int z = y > 0 ? -1 : 1; z != body.zOrder()) body.setZOrder(z);
    }

    // Uses the oldest and the newest finger and passes over those between. One finger is both,
    // which puts the centre on it and leaves a gap of 0.
    Grip currentGrip() const {
        if (fingers_.empty()) return {};
        const Point first = fingers_.front()->location(), last = fingers_.back()->location();
        return {(first + last) / 2, (first - last).length()};
    }

    void lift(const char* how, Touches touches) {
        // Removed before the grip is taken again, so that the fingers still down carry on without
        // a jerk.
        for (Touch* touch : touches) std::erase(fingers_, touch);
        log::info(how, toText(touches[0]->location()));
        grip_ = currentGrip();
    }

    Node *stars_, *world_, *moon_;
    ParticleSystem* trail_;
    std::vector<Ref<Touch>> fingers_;
    Grip grip_;
    float angle_ = 0;
};

/// A panel that can be tapped.
class Button : public Layer {
public:
    Button(Size size, Rgba fill, Color edge, Callback<> onTap) : onTap_(std::move(onTap)) {
        setContentSize(size);
        put<NineSliceSprite>(this, size.center(), art::panel(fill, edge))->setContentSize(size);
        // Targeted touches come one by one to onTouchBegan, where Space gets them in lists.
        setTouchMode(TouchMode::Targeted);
        setTouchEnabled(true);
    }

    // Takes only touches that start on the button, and shrinks it a little as a sign that it is
    // held.
    bool onTouchBegan(Touch& touch) override {
        if (!worldBox().contains(touch.location())) return false;
        setScale(0.96f);
        return true;
    }
    void onTouchEnded(Touch& touch) override {
        // Back to full size before the test below, so that the box is the whole button and not the
        // shrunken one. A finger that has slid off releases it without a tap.
        setScale(1);
        if (worldBox().contains(touch.location())) onTap_();
    }
    void onTouchCancelled(Touch&) override { setScale(1); }

private:
    Callback<> onTap_;
};

class Showcase : public Scene, public TextFieldDelegate {
public:
    Showcase() {
        put<Space>(this, {});
        title_ = put<Label>(this, {480, 590}, "ORVANTA", "", 44);
        put<Label>(this, {480, 550}, "Drag to move, turn the wheel to zoom", "", 18)->setColor(kPale);

        // field_ is set only by the next statement. The callback reads it through this when a tap
        // comes, by which time it is there.
        auto* box = put<Button>(this, {220, 40}, Size(340, 52), withAlpha(kNavy, 210), kCyan,
                                Callback<>(this, [this] { field_->attach(); }));
        // A child of the box, so its position counts from the box's corner: {170, 26} is the
        // middle of 340 by 52.
        field_ =
            put<TextField>(box, {170, 26}, "Name this planet", "", 22, Size(310, 30), HAlign::Left, VAlign::Center);
        field_->setDelegate(this);
        auto* button = put<Button>(this, {580, 40}, Size(160, 52), withAlpha(kAmber, 255), Color{255, 225, 160},
                                   Callback<>(this, &Showcase::claim));
        put<Label>(button, {80, 26}, "Claim", "", 22)->setColor(kNavy);
    }

    bool onTextFieldAttach(TextField& field) override {
        field.setPlaceholder("Type, then press Return");
        return false;
    }
    bool onTextFieldDetach(TextField& field) override {
        log::info("entered \"", field.text(), '"');
        field.setPlaceholder("Name this planet");
        return false;
    }

private:
    void claim() {
        log::info("claimed");
        // Typing is ended before the text is read. An empty field leaves the title as it was.
        field_->detach();
        if (!field_->text().empty()) title_->setText(field_->text());
    }

    Label* title_;
    TextField* field_;
};

class ShowcaseApplication : public Application {
    void onLaunch() override {
        // The fonts come before the scene, whose constructor already creates labels and a text
        // field.
        fonts().setDefault(ORVANTA_FONT_REGULAR);
        fonts().setFallback(ORVANTA_FONT_CJK);
        director().replaceScene(create<Showcase>());
        log::info("launched");
    }
    void onBackground() override { log::info("background"); }
    void onForeground() override { log::info("foreground"); }
    void onKeyboardHeight(int height) override { log::info("keyboard height ", height); }
};

}  // namespace

int main() {
    // Lives in main, so it outlasts the run that uses it.
    ShowcaseApplication application;
    return run(application, {"Orvanta"});
}
