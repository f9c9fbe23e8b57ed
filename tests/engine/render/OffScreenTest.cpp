/*
 * Checks that clipping and drawing into textures give the right pixels together, at different
 * window scales and nesting depths. The tests build small trees of coloured boxes under scissors,
 * stencils or render textures, draw a frame and compare the box around the painted pixels, or
 * single pixels, with hand-computed values. Expected positions stay in design units of 960 by 640
 * even where the frame is smaller.
 */
#include "engine/render/Renderer.h"
#include "engine/render/ScissorScope.h"
#include "engine/render/View.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"
#include "tests/support/StageTest.h"

namespace engine {
namespace {

constexpr Rect kWindow{0, 0, 960, 640};

Node* box(const Rect& area, Color color = kWhite) {
    auto* layer = create<ColorLayer>(withAlpha(color, 255), area.size);
    layer->setPosition(area.origin);
    return layer;
}

/// Cuts its children to a rectangle of its own space.
struct Scissored : Node {
    explicit Scissored(const Rect& local) : area(local) {}
    void drawTree() override {
        // Only the origin goes through the node's transform and the size is used as given, so this
        // suits nodes that are moved but not scaled or turned.
        const ScissorScope scope({toWorld(area.origin), area.size});
        Node::drawTree();
        if (alsoDraw) alsoDraw();
    }
    Rect area;
    std::function<void()> alsoDraw;
};

struct OffScreenTest : StageTest {
    RenderTexture* addLiveTexture() {
        auto* texture = add<RenderTexture>(kWindow.size);
        texture->sprite().setAnchor({0, 1});
        texture->setAutoDraw(true);
        texture->setAutoClear(true);
        return texture;
    }
};

TEST_F(OffScreenTest, NestedScissorsShrinkAndRestoreInALetterboxedView) {
    view().setFrameSize({700, 320});
    auto* outer = add<Scissored>(Rect(100, 100, 200, 200));
    auto* overlapping = create<Scissored>(Rect(200, 200, 400, 400));
    auto* apart = create<Scissored>(Rect(500, 100, 100, 100));
    overlapping->addChild(box(kWindow, kRed));
    apart->addChild(box(kWindow, kGreen));
    outer->addChild(overlapping);
    outer->addChild(apart);
    // The outer area ends at 300 and the overlapping one starts at 200, leaving 100 by 100, while
    // the one at 500 leaves nothing.
    EXPECT_EQ(look().inkBox(), Rect(200, 200, 100, 100));

    // Drawn after both inner scissors have closed, so it fills the outer area only if that was
    // restored.
    outer->addChild(box(kWindow, kBlue));
    EXPECT_EQ(look().inkBox(), outer->area);
    stage().addChild(box(kWindow));
    EXPECT_EQ(look().inkBox(), kWindow);
}

TEST_F(OffScreenTest, StencilsNestAndLeaveNothingBehindOnScreenOrOff) {
    for (Node* parent : std::initializer_list<Node*>{add<Node>(), addLiveTexture()}) {
        auto* outer = create<ClippingNode>(box({100, 100, 200, 200}));
        auto* inner = create<ClippingNode>(box({200, 200, 400, 400}));
        auto* sibling = create<ClippingNode>(box({0, 0, 150, 150}));
        auto* next = create<ClippingNode>(box({700, 100, 50, 50}));
        inner->addChild(box(kWindow, kRed));
        sibling->addChild(box(kWindow, kGreen));
        next->addChild(box(kWindow, kWhite));
        for (Node* child : std::initializer_list<Node*>{inner, sibling, box({0, 280, 960, 100}, kBlue)}) {
            outer->addChild(child);
        }
        parent->addChild(outer);
        parent->addChild(next);

        const Screen screen = look();
        // The clipped outer group spans 100 to 300 and the separate box ends at 750, hence a width
        // of 650.
        EXPECT_EQ(screen.inkBox(), Rect(100, 100, 650, 200));
        EXPECT_EQ(screen.at(250, 250), kRed);
        EXPECT_EQ(screen.at(120, 120), kGreen);
        EXPECT_EQ(screen.at(250, 290), kBlue);
        // Inside the outer stencil but outside both nested ones and below the band that starts at
        // 280.
        EXPECT_EQ(screen.at(180, 180), kBlack);
        EXPECT_EQ(screen.at(350, 250), kBlack);
        EXPECT_EQ(screen.at(720, 120), kWhite);
        EXPECT_TRUE(inner->stencil()->isRunning());
        parent->removeFromParent();
    }
}

TEST_F(OffScreenTest, ALiveTextureShowsItsChildrenUprightInPlaceAndThroughItsShader) {
    auto* texture = addLiveTexture();
    Node* child = box({100, 50, 40, 20}, kRed);
    texture->addChild(child);
    EXPECT_EQ(look().inkBox(), Rect(100, 50, 40, 20));

    child->setPosition({200, 50});
    EXPECT_EQ(look().inkBox(), Rect(200, 50, 40, 20));
    texture->setAutoClear(false);
    child->setPosition({300, 50});
    // Without clearing, the copy at 200 to 240 stays beside the new one at 300 to 340.
    EXPECT_EQ(look().inkBox(), Rect(200, 50, 140, 20));

    texture->setAutoDraw(false);
    child->setPosition({400, 50});
    texture->sprite().setShader(Shader::compile(R"(
        uniform sampler2D u_texture;
        varying mediump vec2 v_texCoord;
        void main() { gl_FragColor = texture2D(u_texture, v_texCoord).bgra; })"));
    EXPECT_EQ(look().inkBox(), Rect(200, 50, 140, 20));
    EXPECT_EQ(look().at(210, 60), kBlue);
}

TEST_F(OffScreenTest, ScissorsHoldInsideMovedAndNestedTexturesAtAnyScale) {
    auto* outer = addLiveTexture();
    auto* inner = addLiveTexture();
    auto* scissored = create<Scissored>(Rect(100, 100, 50, 30));
    outer->setPosition({20, 40});
    outer->addChild(inner);
    inner->setPosition({200, 0});
    inner->addChild(scissored);
    scissored->addChild(box(kWindow));
    // Offsets add up through both textures: 20 + 200 + 100 is 320 and 40 + 0 + 100 is 140.
    EXPECT_EQ(look().inkBox(), Rect(320, 140, 50, 30));

    view().setFrameSize({700, 320});
    EXPECT_EQ(look().inkBox(), Rect(320, 140, 50, 30));
    // The 700 by 320 frame fits the 640 high design at half scale, so 960 units become 480 pixels.
    EXPECT_EQ(inner->readPixels().width, 480);
}

TEST_F(OffScreenTest, ATextureIsDrawnByHandOutsideAFrameOrInsideAClippedOne) {
    const auto paint = [] {
        RenderTexture texture({40, 20});
        texture.setClearColor(withAlpha(kBlue, 255));
        texture.clear();
        texture.begin();
        box({0, 10, 10, 10}, kRed)->visit();
        texture.end();
        const Image image = texture.readPixels();
        // Rows of the image count from the top, so the box at height 10 to 20 fills rows 0 to 9.
        EXPECT_EQ(image.at(5, 5).rgb(), kRed);
        EXPECT_EQ(image.at(5, 15).rgb(), kBlue);
        EXPECT_EQ(image.at(39, 0).rgb(), kBlue);
    };
    paint();

    auto* clip = add<ClippingNode>(box({0, 0, 350, 640}));
    auto* scissored = create<Scissored>(Rect(0, 0, 100, 100));
    clip->addChild(scissored);
    scissored->setPosition({300, 300});
    scissored->alsoDraw = [&] {
        paint();
        box({-50, 20, 500, 500})->visit();
    };
    // Had painting the texture lost the surrounding clips, the box would spill out. The stencil
    // ends at 350, the scissor at 400, and the box starts at 320, leaving 50 by 80.
    EXPECT_EQ(look().inkBox(), Rect(300, 320, 50, 80));
}

}  // namespace
}  // namespace engine
