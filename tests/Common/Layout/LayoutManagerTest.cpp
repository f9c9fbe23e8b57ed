/*
 * Builds node trees from small XML layouts and checks the position, look, touch priority, actions
 * and error reports that come out. Most layouts are given inline to show, after which at finds
 * nodes by their path of IDs; files that must be loaded by name are first put into the pack with
 * overridePack. Reports gather in log, and a test that provokes one takes it out to compare its
 * text. The last test loads the layouts of the pack and expects no report at all.
 */
#include <gmock/gmock.h>

#include "Common/Layout/CustomControlFactory.h"
#include "Common/QylUtils.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/core/Random.h"
#include "engine/render/View.h"
#include "engine/scene/FrameCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/text/Label.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/game/LayoutTest.h"

using namespace engine;
using testing::HasSubstr;

namespace {

class LayoutManagerTest : public LayoutTest {
protected:
    LayoutManager& layouts = LayoutManager::shareLayoutManager();

    Node* load(std::string_view name) { return layouts.LoadFromFile(concat(kLayoutFolder, name), 0); }
};

TEST_F(LayoutManagerTest, RelativeValuesFollowTheWindowOrTheParent) {
    constexpr const char* kLayout = R"(
        <Node SizeX="200" SizeY="100">
          <Node ID="1" PositionX="10" RelPos="{0.5,0.5}" SizeX="-20" SizeY="8" RelSize="{1,0}"/>
          <Node ID="2" PositionX="10" RelPosX="0.5" RelPosY="0.5" RelSize="{0.5,1}" UseParentRel="true"/>
          <Node ID="3" SizeX="480" SizeY="480" ScaleFullScreen="true"/>
          <Node ID="4" ScaleFullScreen="true"/>
        </Node>)";
    for (const float width : {960, 1136}) {
        view().setDesignSize({width, 640});
        show(kLayout);
        // Relative values are a share of the window plus the plain value: at 960 wide, x is 480 +
        // 10 = 490 and the width 960 - 20 = 940.
        EXPECT_EQ(at("1")->boundingBox(), Rect(width / 2 + 10, 320, width - 20, 8));
        // With UseParentRel the parent's 200 by 100 counts instead, so x is 100 + 10 = 110 at both
        // window widths.
        EXPECT_EQ(at("2")->boundingBox(), Rect(110, 50, 100, 100));
        // The larger ratio wins, so the node covers the window: at 960 wide, 960 / 480 = 2 against
        // 640 / 480 = 1.33. Node 4 has no size to divide by and keeps its scale of 1.
        EXPECT_FLOAT_EQ(at("3")->scaleY(), width / 480);
        EXPECT_EQ(at("4")->scale(), 1);
    }
    // The view is shared, so the usual design size is put back for the tests that follow.
    view().setDesignSize({960, 640});
}

TEST_F(LayoutManagerTest, SharedAttributesComeAfterTheElementsOwn) {
    show(R"(
        <Node>
          <Sprite ID="1" FrameName="tab_01.png" Alpha="0.5" FlipY="true" Color="#FFF" Visible="no"
                  BlendFunc="{GL_SRC_ALPHA,GL_ONE}" ZOrder="9" AddZOrder="5"/>
          <Scale9Sprite ID="2" FrameName="tab_01.png" FlipX="true" Scale="2" ZOrder="9" AddZOrder=""/>
          <LabelTTF ID="3" Text="two\nlines" SizeX="90.7" SizeY="60" HAlign="Right" VAlign="Bottom"
                    TextColor="#ff0000" Color="#00ff00" Visible="false"/>
          <LayerColor ID="4" BgColor="#0000ff" TouchEnabled="FALSE"/>
        </Node>)");
    const auto* sprite = at<Sprite>("1");
    EXPECT_EQ(sprite->parent()->tag(), LayoutManager::kNoId);
    EXPECT_EQ(sprite->anchor(), Point());
    // 0.5 of 255 is 127.5, and the fraction is cut off.
    EXPECT_EQ(sprite->opacity(), 127);
    // Colours are read in pairs of digits from the left, so "#FFF" gives FF, F and nothing: 255,
    // 15, 0.
    EXPECT_EQ(sprite->color(), (Color{255, 15, 0}));
    // "no" does not hide a node; the label below, with "false", is hidden.
    EXPECT_TRUE(sprite->isVisible() && sprite->isFlippedY());
    EXPECT_EQ(sprite->blendFunc(), (BlendFunc{BlendFactor::SrcAlpha, BlendFactor::One}));
    // AddZOrder replaces ZOrder rather than adding to it, so 5 and not 14. The empty one on node 2
    // leaves its 9 alone.
    EXPECT_EQ(sprite->zOrder(), 5);

    EXPECT_EQ(at("2")->zOrder(), 9);
    EXPECT_EQ(at("2")->scaleX(), 2);
    EXPECT_EQ(at<NineSliceSprite>("2")->capInsets(), Rect(47, 23, 2, 2));

    const auto* label = at<Label>("3");
    EXPECT_EQ(label->text(), "two\nlines");
    EXPECT_EQ(label->box(), Size(90, 60));
    EXPECT_TRUE(label->hAlign() == HAlign::Right && label->vAlign() == VAlign::Bottom && !label->isVisible());
    // TextColor belongs to the label and Color to the shared attributes, which are applied later,
    // so green wins over red.
    EXPECT_EQ(label->color(), kGreen);

    // "FALSE" in capitals is not taken for "false", so touch stays on.
    EXPECT_TRUE(at<Layer>("4")->isTouchEnabled());
    // A layer without a size fills the window, so even a point near the far corner is blue.
    EXPECT_EQ(look().at(950, 630), kBlue);
}

TEST_F(LayoutManagerTest, EachLevelIsOnePriorityEarlierAndPathsFollowIds) {
    std::vector<NodeInfo> records;
    const Node* root = layouts.LoadFromText(R"(
        <Layer>
          <Layer ID="3" AddPriority="-10"><Layer ID="0"/></Layer>
          <Layer ID="3"/>
        </Layer>)",
                                            "test.xml", -74, &records);
    std::vector<std::tuple<int, int>> prioritiesAndParents;
    for (const NodeInfo& record : records) {
        EXPECT_EQ(static_cast<Layer*>(record.node)->touchPriority(), record.priority);
        prioritiesAndParents.emplace_back(record.priority, record.parent.value_or(-1));
    }
    // Records come in document order, each with the index of its parent, -1 standing for none. A
    // level takes 1 off the priority and AddPriority is added to that: -74 - 1 - 10 = -85, its
    // child -86, and the second layer -75.
    ASSERT_EQ(prioritiesAndParents, (decltype(prioritiesAndParents){{-74, -1}, {-85, 0}, {-86, 1}, {-75, 0}}));

    // A part that is no number, or is empty, counts as 0. Two nodes have the ID 3 and the first is
    // followed, since only that one has a child.
    for (const char* path : {"3/0", "3/x", "3/"}) EXPECT_EQ(LayoutManager::GetChildByID(path, root), records[2].node);
    EXPECT_EQ(LayoutManager::GetChildByID("4/0", root), nullptr);
}

TEST_F(LayoutManagerTest, MistakesAreReportedWithTheirLineAndTheRestIsBuilt) {
    // built tells whether the element is still made despite the report: a bad attribute costs just
    // itself, a bad element or action is left out whole.
    const struct {
        const char *element, *report;
        bool built;
    } kCases[] = {
        {R"(<Sprit ID="1"><Node/></Sprit>)", "no such element", false},
        {R"(<Sprite ID="1"/>)", R"(needs "FrameName")", false},
        {R"(<SFileNode ID="1" FileName="Nowhere.xml"/>)", "cannot include", false},
        {R"(<ParticleSystemQuad ID="1" FileName="nowhere.plist"/>)", "particle file", false},
        {R"(<RenderTexture ID="1" ShaderFile="nowhere.fsh"/>)", "shader", true},
        {R"(<Node ID="1" PostionX="4"/>)", R"(nothing reads "PostionX")", true},
        {R"(<Node ID="1" SizeX="4"/>)", R"(nothing reads "SizeX")", true},
        {R"(<LabelTTF ID="1" RelSize="{1,1}"/>)", R"(nothing reads "RelSize")", true},
        {R"(<Node ID="1" Color="#ff0000"/>)", "no effect", true},
        {R"(<LayerColor ID="1" BlendFunc="GL_ONE,GL_ONE"/>)", "not of the form", true},
        {R"(<Action Type="Wobble"/>)", "Wobble", false},
        {R"(<Action Type="MoveBy" EaseType="Bounce"/>)", "Bounce", false},
        {R"(<Action Type="MoveBy"><Action Type="Hide"/></Action>)", "only a Sequence", false},
        {R"(<Action Type="Animate" FrameName="nowhere"/>)", "no frames", false},
    };
    for (const auto& [element, report, built] : kCases) {
        SCOPED_TRACE(element);
        const Node* root = show(concat("<Node>\n", element, "\n<Node ID='2'/></Node>"));
        EXPECT_THAT(log.takeErrors(), AllOf(HasSubstr("test.xml:2 <"), HasSubstr(report)));
        EXPECT_EQ(root->children().size(), built ? 2u : 1u);
        // A refused action must not end up on the parent, not even in part.
        EXPECT_EQ(root->actionCount(), 0u);
    }
}

TEST_F(LayoutManagerTest, AMissingOrDamagedFileGivesNothing) {
    overridePack({{"xml/UI/Dialog/Damaged.xml", "<Node>\n<Node>\n</Nod></Node>"}});
    EXPECT_EQ(load("Nowhere.xml"), nullptr);
    EXPECT_THAT(log.takeErrors(), HasSubstr("Nowhere.xml"));
    // Loaded twice, so that a failed first attempt does not leave something behind which the
    // second would return.
    for (int attempt = 0; attempt < 2; ++attempt) EXPECT_EQ(load("Damaged.xml"), nullptr);
    // The wrong closing tag stands on the third line of the text.
    EXPECT_THAT(log.takeErrors(), HasSubstr("Damaged.xml:3"));
}

TEST_F(LayoutManagerTest, AnIncludeAddsNoLevelAndNeverIncludesItself) {
    overridePack({
        {"xml/UI/Dialog/Part.xml", R"(<Layer ID="7" PositionY="5" AnchorPointX="1"><Node ID="1"/></Layer>)"},
        {"xml/UI/Dialog/Hen.xml", R"(<Node><SFileNode ID="1" FileName="Egg.xml"/></Node>)"},
        {"xml/UI/Dialog/Egg.xml", R"(<Node><SFileNode ID="1" FileName="Hen.xml"/></Node>)"},
    });
    show(R"(<Node>
              <SFileNode ID="1" FileName="Part.xml" PositionX="9"><Node ID="2"/></SFileNode>
              <SFileNode FileName="Part.xml"/>
            </Node>)",
         -10);
    // The root has -10 and the included layer -11: the SFileNode element does not count as a level
    // of its own.
    EXPECT_EQ(at<Layer>("1")->touchPriority(), -11);
    // The element's position is merged with that of the file's root, x from the one and y from the
    // other, but the root's anchor does not come through.
    EXPECT_EQ(at("1")->position(), Point(9, 5));
    EXPECT_EQ(at("1")->anchor(), Point());
    // The element's children join those of the file. Its ID replaces the root's 7, and without one
    // the node is found under -999.
    EXPECT_TRUE(at("1/1") && at("1/2") && at("-999/1") && !at("-999/2"));

    // Hen includes Egg, and Egg's include of Hen is refused, so Egg's root is built but stays
    // empty.
    EXPECT_TRUE(load("Hen.xml")->childByTag(1)->children().empty());
    EXPECT_THAT(log.takeErrors(), HasSubstr("includes itself"));
}

TEST_F(LayoutManagerTest, ASecondLoadAllocatesOnlyItsNodes) {
    constexpr size_t kCount = 100;
    std::string xml = "<Node>";
    for (size_t i = 0; i < kCount; ++i)
        xml += R"(<Node ID="1" IgnoreAnchorPoint="true" RelPos="{0.123456,0.123456}"/>)";
    overridePack({{"xml/UI/Dialog/Many.xml", xml + "</Node>"}});
    // The first load may allocate what is kept for later ones, so counting starts after it.
    const Node* first = load("Many.xml");

    const AllocationCounter allocations;
    const Node* second = load("Many.xml");
    // Fewer than two allocations per node leave no room for parsing the text or its numbers again.
    EXPECT_LT(allocations.count(), 2 * kCount);
    EXPECT_NE(first, second);
    EXPECT_EQ(second->children().size(), kCount);
}

TEST_F(LayoutManagerTest, TheFirstFactoryStaysUntilItsLastRegistrationEnds) {
    const auto create = [](int priority, const Attributes& attributes) {
        // Announces attributes that are read after the factory returns; otherwise the unused
        // Subtitle would be reported, and the log is expected to be empty.
        attributes.readLater("Caption Subtitle");
        return engine::create<Label>(concat(attributes.text("Word").value_or(""), priority));
    };
    // The rule decides how a child is put into the gadget. Tag 42 is what makes the path "1/42"
    // below work.
    const ChildRule rule{.adopt = [](Node& container, Node& child) { container.addChild(&child, 0, 42); }};
    layouts.RegisterControlFactory("Gadget", make<CustomControlFactory>(create, rule));
    // The second factory makes nothing, so it would show at once if it replaced the first. One
    // registration is then ended, which must leave the first factory in use.
    layouts.RegisterControlFactory("Gadget", make<CustomControlFactory>([](int, auto&) { return nullptr; }));
    layouts.UnRegisterControlFactory("Gadget");

    show(R"(<Node SizeX="200" SizeY="100">
              <Gadget ID="1" Word="at" Subtitle="later" AddPriority="-4"><Node RelPosX="1" UseParentRel="true"/></Gadget>
            </Node>)",
         0);
    // The word is followed by the priority the factory was given: 0 - 1 for the level, - 4 from
    // AddPriority.
    EXPECT_EQ(at<Label>("1")->text(), "at-5");
    EXPECT_EQ(at("1/42")->position().x, 200);
    EXPECT_EQ(log.takeErrors(), "");

    // Nothing but its parent keeps what a factory made.
    const Weak<Node> gadget = at("1");
    show("<Node/>");
    frames();
    EXPECT_FALSE(gadget);

    // Ends the last registration, after which the name is unknown.
    layouts.UnRegisterControlFactory("Gadget");
    EXPECT_EQ(show("<Gadget/>"), nullptr);
    EXPECT_THAT(log.takeErrors(), HasSubstr("no such element"));
}

TEST_F(LayoutManagerTest, AScreensElementWithoutItsFactoryIsNoError) {
    // A manager of its own has none of the registered factories, so the name is known but nothing
    // can build it. That gives null and a note in the log.
    LayoutManager withoutFactories;
    EXPECT_EQ(withoutFactories.LoadFromText("<RankHonorPage/>", "test.xml", 0), nullptr);
    EXPECT_THAT(log.text(), HasSubstr("Not built yet: the layout element RankHonorPage"));
}

TEST_F(LayoutManagerTest, ActionsRunInOrderWithTheLastTimeGiven) {
    Node* node = show(R"(
        <Node ID="7">
          <Action Type="Sequence" Time="2">
            <Step Type="MoveTo" Position="{10,0}" RelPos="{0.5,0.5}"/>
            <Step Type="Spawn"><Step Type="MoveBy" Position="{0,30}" Time="0.5"/><Step Type="ScaleTo" ScaleX="3"/></Step>
            <Step Type="SizeTo" Size="{40,20}"/>
            <Step Type="Hide"/>
          </Action>
        </Node>)");
    // An action carries its node's ID as its tag. The MoveTo takes the 2 seconds of the Sequence,
    // the Spawn 0.5, the SizeTo the 0.5 given last, and Hide no time: 3 in all.
    EXPECT_EQ(node->actionByTag(7)->duration(), 3);
    pass(2.9f);
    EXPECT_TRUE(node->isVisible());
    pass(0.2f);
    EXPECT_FALSE(node->isVisible());
    // The x is 480 + 10 = 490, the y 320 + 30 = 350, and the width 40 times the scale of 3.
    EXPECT_EQ(node->boundingBox(), Rect(490, 350, 120, 20));

    const auto durationOf = [&](const char* attributes) {
        return show(concat("<Node ID='1'><Action Type='DelayTime' ", attributes, "/></Node>"))
            ->actionByTag(1)
            ->duration();
    };
    EXPECT_EQ(durationOf(""), 0.5f);
    EXPECT_THAT(durationOf("RandomTime='{1,3}'"), testing::AllOf(testing::Gt(1), testing::Lt(3)));

    // The extremes of the random source, and a "Time" that leaves it alone.
    int draws = 0;
    // The lowest draw must give the lower bound, and the highest the last float below the upper
    // one, so 3 itself is never reached.
    for (const uint32_t drawn : {0u, 0x7FFFFFFFu}) {
        random::replace([&] { return ++draws, drawn; });
        EXPECT_EQ(durationOf("RandomTime='{2,2}'"), 2);
        EXPECT_EQ(durationOf("RandomTime='{1,3}'"), drawn ? std::nextafter(3.f, 0.f) : 1);
        EXPECT_EQ(durationOf("Time='4' RandomTime='{1,3}'"), 4);
    }
    // The source is shared, and the replacement refers to a local variable, so it has to go before
    // the test ends.
    random::replace(nullptr);
    EXPECT_THAT(log.takeErrors(), HasSubstr(R"(nothing reads "RandomTime")"));
    // Two durations draw in each of the two rounds; the third, with a Time, must not draw.
    EXPECT_EQ(draws, 4);
}

TEST_F(LayoutManagerTest, ARepeatingActionIsEasedInEveryRound) {
    Node* node = show(R"(<Node><Action Type="MoveBy" Position="{100,0}" Time="2" RepeatForver="true"
                                       EaseType="EaseIn" EaseRate="2"/></Node>)");
    pass(1);
    // Halfway through a round, easing at rate 2 gives 0.5 squared, a quarter of the 100 points.
    // After three seconds it is one whole round plus the same quarter, 125; easing over the whole
    // repetition would not give that.
    EXPECT_NEAR(node->position().x, 25, 2);
    pass(2);
    EXPECT_NEAR(node->position().x, 125, 2);
}

TEST_F(LayoutManagerTest, ActionsChangeASpritesLook) {
    // The four actions are siblings and run side by side, so 0.6 seconds is enough for them all.
    const auto* sprite = show<Sprite>(R"(
        <Sprite FrameName="icon_clock.png" Color="#000000">
          <Action Type="Animate" FrameName="tab" FrameCount="10" IsTotal="true" Time="0.5"/>
          <Action Type="FadeTo" Alpha="-0.5"/>
          <Action Type="TintBy" TintColor="#ff0000"/>
          <Action Type="FlipX"/>
        </Sprite>)");
    pass(0.6f);
    EXPECT_EQ(sprite->frame(), QylUtils::createIconSprite("tab_02.png"));
    // An Alpha below zero ends at 0 and does not wrap around to a visible value.
    EXPECT_EQ(sprite->opacity(), 0);
    EXPECT_EQ(sprite->color(), kRed);
    EXPECT_TRUE(sprite->isFlippedX());
}

TEST_F(LayoutManagerTest, ActionsTurnTintShowPlaceAndJump) {
    show(R"(
        <Node>
          <Sprite ID="1" FrameName="icon_clock.png" Visible="false">
            <Action Type="RotateBy" Angle="90" Time="1"/>
            <Action Type="TintTo" TintColor="#00ff00"/>
            <Action Type="FlipY"/>
            <Action Type="Show"/>
          </Sprite>
          <Sprite ID="2" FrameName="icon_clock.png">
            <Action Type="Sequence">
              <Step Type="Place" Position="{10,20}" RelPos="{0.5,0}"/>
              <Step Type="JumpBy" Position="{100,0}" Height="50" Count="2" Time="2"/>
            </Action>
          </Sprite>
          <Sprite ID="3" FrameName="icon_clock.png" Color="#000000"><Action Type="TintTo"/></Sprite>
        </Node>)");
    auto* turned = at<Sprite>("1");
    auto* jumper = at<Sprite>("2");
    pass(0.5f);
    EXPECT_TRUE(turned->isVisible() && turned->isFlippedY() && !turned->isFlippedX());
    EXPECT_NEAR(turned->rotation(), 45, 1);
    // Place puts the sprite at 480 + 10 = 490. A quarter of the two seconds has passed, so it has
    // covered 25 of the 100 points.
    EXPECT_NEAR(jumper->position().x, 490 + 25, 1);
    EXPECT_NEAR(jumper->position().y, 20 + 50, 1) << "at the top of the first of two jumps";
    pass(0.6f);
    EXPECT_EQ(turned->rotation(), 90);
    EXPECT_EQ(turned->color(), kGreen);
    pass(1);
    EXPECT_EQ(jumper->position(), Point(590, 20));
    // Over the last time given, the jump's.
    EXPECT_EQ(at<Sprite>("3")->color(), (Color{255, 255, 255})) << "white unless a colour is given";
}

TEST_F(LayoutManagerTest, GridEffectsTakeTheirGridAndTime) {
    for (const char* effect : {R"(Type="FadeOutUpTiles" Size="{8,8}")", R"(Type="SplitRows" RowCount="4")",
                               R"(Type="TurnOffTiles" Size="{4,4}" Seed="3")", R"(Type="SplitRows")"}) {
        SCOPED_TRACE(effect);
        Node* layer = show(concat(R"(<LayerColor ID="4" SizeX="200" SizeY="200" PositionX="380" PositionY="220">)",
                                  "<Action ", effect, R"( Time="1"/></LayerColor>)"));
        EXPECT_EQ(layer->actionByTag(4)->duration(), 1);
        // Checked halfway and after the end, so an effect that hides the layer at once, or never
        // finishes, would fail.
        pass(0.5f);
        EXPECT_NE(look().inkBox(), Rect()) << "halfway, some of it still shows";
        pass(0.6f);
        EXPECT_EQ(look().inkBox(), Rect());
    }
}

TEST_F(LayoutManagerTest, EffectElementsTakeTheirSettings) {
    show(R"(
        <Node>
          <ProgressTimer ID="1" FrameName="tab_01.png" Type="-1" Value="50.7" ReverseProgress="true" ReverseDirection="false"/>
          <ParticleSystemQuad ID="2" FileName="sparks.plist" PositionType="2"/>
          <ParticleSystemQuad ID="3" FileName="sparks.plist" PositionType="3"/>
          <RenderTexture ShaderFile="hologram.fsh"><LayerColor SizeX="50" SizeY="50" PositionX="400" PositionY="100"/></RenderTexture>
          <RenderTexture AutoDraw="false"><LayerColor/></RenderTexture>
        </Node>)");
    const auto* timer = at<ProgressTimer>("1");
    // ReverseDirection, given as "false", prevails over ReverseProgress, and a Type of -1 still
    // gives a bar.
    EXPECT_TRUE(timer->type() == ProgressTimer::Type::Bar && !timer->isReversed());
    EXPECT_EQ(timer->percentage(), 50);
    EXPECT_EQ(at<ParticleSystem>("2")->positionType(), ParticleSystem::PositionType::Grouped);
    EXPECT_EQ(at<ParticleSystem>("3")->positionType(), ParticleSystem::PositionType::Free);

    const Screen screen = look();
    const auto [red, green, blue] = screen.at(420, 120);
    EXPECT_GT(blue, red + 100);
    // 520 is 120 mirrored in a height of 640, so an upside-down texture would show up here. So
    // would the second texture, whose layer fills the window but must not be drawn.
    EXPECT_EQ(screen.at(420, 520), kBlack);
}

TEST_F(LayoutManagerTest, EveryShippedLayoutLoadsWithoutAReport) {
    spriteFrames().addSheet("loading.plist");
    int count = 0;
    for (const auto& [path, xml] : SourceCtrl::shareSourceCtrl().pack()) {
        if (!path.starts_with(kLayoutFolder)) continue;
        ++count;
        EXPECT_NE(layouts.LoadFromFile(path, kDialogPriority), nullptr) << path;
        // Taken for each file, so that a report is tied to the layout that caused it.
        EXPECT_EQ(log.takeErrors(), "") << path;
        // Releases the nodes of one layout before the next is loaded, so they do not pile up over
        // the whole pack.
        pool::drain();
    }
    // Without a single matching path the loop would pass having checked nothing.
    EXPECT_GT(count, 0);
}

}  // namespace
