/*
 * Builds node trees from layouts. LoadFromFile keeps the parsed elements by path, LoadFromText
 * parses anew, and both pass the root element to LoadNode, which creates the node and then
 * recurses into the children. What a child inherits travels in a Context passed by value, so a
 * change made for one branch does not reach its siblings. Custom elements are made by factories,
 * which must be registered under the element's name before a layout using them is built. The
 * static functions at the end translate paths and words of the layout language.
 */
#include "Common/Layout/LayoutManager.h"

#include <algorithm>

#include "Common/Diagnostics.h"
#include "Common/Layout/CustomControlFactory.h"
#include "Common/Layout/LayoutElement.h"
#include "Common/QylUtils.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/core/Parse.h"
#include "engine/core/Xml.h"
#include "engine/render/View.h"
#include "engine/scene/Layer.h"

using namespace engine;

namespace {

std::shared_ptr<const LayoutElement> parseLayout(std::string_view xml, std::string_view name) {
    TiXmlDocument document;
    if (parseXml(xml, document) && document.RootElement()) {
        return std::make_shared<const LayoutElement>(*document.RootElement(), name);
    }
    // Empty text is reported as a missing layout. Other text that fails, including XML without a
    // root element, is reported as damaged, with the parser's row.
    if (xml.empty()) {
        reportMissing(AssetKind::Layout, name);
    } else {
        reportMissing(AssetKind::Layout, concat(name, ':', document.ErrorRow()),
                      concat("damaged XML. ", document.ErrorDesc()));
    }
    return nullptr;
}

void applyPosition(Node& node, const Attributes& attributes, Size reference) {
    if (const auto ignores = attributes.flag("IgnoreAnchorPoint")) node.setIgnoresAnchor(*ignores);
    // The anchor is set even when the attributes are absent, and then becomes 0, 0, whereas the
    // flag above is left as the node had it.
    node.setAnchor({attributes.real("AnchorPointX").value_or(0), attributes.real("AnchorPointY").value_or(0)});

    // An axis without an attribute keeps the position the node was built with. RelPos, when
    // present, replaces both RelPosX and RelPosY.
    const Point base(attributes.real("PositionX").value_or(node.position().x),
                     attributes.real("PositionY").value_or(node.position().y));
    auto relative = attributes.point("RelPos");
    if (!relative) relative = Point(attributes.real("RelPosX").value_or(0), attributes.real("RelPosY").value_or(0));
    const Point position = QylUtils::getPosByRel(base, *relative, reference);
    if (position != node.position()) node.setPosition(position);
}

void applySize(Node& node, const Attributes& attributes, Size reference) {
    const auto base = attributes.realPair("SizeX", "SizeY");
    const auto relative = attributes.size("RelSize");
    // With neither kind of size given, the node keeps the content size it already has.
    if (base || relative) {
        node.setContentSize(QylUtils::getSizeByRel(base.value_or(Size()), relative.value_or(Size()), reference));
    }
}

void applyScale(Node& node, const Attributes& attributes) {
    if (attributes.flag("ScaleFullScreen").value_or(false)) {
        const Size window = view().designSize(), size = node.contentSize();
        if (size.width > 0 && size.height > 0) {
            // The larger ratio makes the node cover the window and perhaps overhang it: 100 by 200
            // in a window of 400 by 400 gives ratios 4 and 2, so it is scaled by 4 to 400 by 800.
            // The check above prevents division by zero; an empty node keeps its scale, and its
            // Scale attributes are not read.
            node.setScale(std::max(window.width / size.width, window.height / size.height));
        }
    } else if (const auto scale = attributes.real("Scale")) {
        node.setScale(*scale);
    } else {
        if (const auto x = attributes.real("ScaleX")) node.setScaleX(*x);
        if (const auto y = attributes.real("ScaleY")) node.setScaleY(*y);
    }
}

/// The node as what the attribute needs it to be. Null when the attribute is absent or, with a report, misplaced.
template <class Ability>
Ability* abilityFor(std::string_view name, Node& node, const Attributes& attributes) {
    if (!attributes.has(name)) return nullptr;
    auto* ability = dynamic_cast<Ability*>(&node);
    if (!ability) attributes.report(concat('"', name, "\" has no effect on this element"));
    return ability;
}

void applyState(Node& node, const Attributes& attributes) {
    if (const auto degrees = attributes.real("Rotation")) node.setRotation(*degrees);
    // Only the exact word "false" hides the node. Any other value, such as "0" or "False", shows
    // it.
    if (const auto visible = attributes.text("Visible")) node.setVisible(*visible != "false");
    if (const auto zOrder = attributes.integer("ZOrder")) node.setZOrder(*zOrder);
    if (auto* tintable = abilityFor<Tintable>("Color", node, attributes)) {
        tintable->setColor(*attributes.color("Color"));
    }
    if (auto* layer = abilityFor<Layer>("TouchEnabled", node, attributes)) {
        layer->setTouchEnabled(attributes.text("TouchEnabled") != "false");
    }
    if (auto* blendable = abilityFor<Blendable>("BlendFunc", node, attributes)) {
        if (const auto blendFunc = attributes.blend("BlendFunc")) blendable->setBlendFunc(*blendFunc);
    }
    // The tag is what GetChildByID searches by. It is set without condition, so a tag given by the
    // node's builder does not survive.
    node.setTag(attributes.integer("ID").value_or(LayoutManager::kNoId));
}

int addPriority(int priority, int offset) {
    // Far from the ends of the range, since widgets count on from what they are given.
    constexpr int64_t kLimit = INT32_MAX / 2;
    // The sum is done in 64 bits, where two ints cannot overflow, and then clamped. A priority of
    // 1073741823 plus 10 stays 1073741823.
    return static_cast<int>(std::clamp(int64_t{priority} + offset, -kLimit, kLimit));
}

}  // namespace

LayoutManager::LayoutManager() = default;
LayoutManager::~LayoutManager() = default;

void LayoutManager::releaseLayoutManager() {
    LayoutManager& manager = shareLayoutManager();
    manager.forgetLayouts();
    // This drops registrations whatever their count. A later unregistering of such a name finds
    // nothing and does nothing.
    manager.factories_.clear();
}

Node* LayoutManager::LoadFromFile(std::string_view path, int priority, std::vector<NodeInfo>* records) {
    // Building a tree can lead back here for another file. If layout A includes B and B includes
    // A, the second request for A is found in this list and refused, which ends the recursion.
    if (std::find(loading_.begin(), loading_.end(), path) != loading_.end()) {
        reportMissing(AssetKind::Layout, path, "includes itself");
        return nullptr;
    }
    const auto cached = documents_.find(path);
    // This copy of the shared pointer keeps the elements alive through the build, even if
    // forgetLayouts clears the cache meanwhile.
    const auto root = cached != documents_.end()
                          ? cached->second
                          : parseLayout(SourceCtrl::shareSourceCtrl().getCachePackFile(path), path);
    if (!root) return nullptr;
    // Only a successful parse is stored, so a missing or damaged file is read and reported again
    // on the next request.
    if (cached == documents_.end()) documents_.emplace(path, root);

    // The list holds views, so the caller's path must stay valid until the entry is popped.
    loading_.push_back(path);
    Node* node = LoadNode(*root, {.priority = priority, .records = records});
    loading_.pop_back();
    return node;
}

Node* LayoutManager::LoadFromText(std::string_view xml, std::string_view name, int priority,
                                  std::vector<NodeInfo>* records) {
    const auto root = parseLayout(xml, name);
    return root ? LoadNode(*root, {.priority = priority, .records = records}) : nullptr;
}

Node* LayoutManager::LoadNode(const LayoutElement& element, Context context) {
    Node* node = InitControl(element, context);
    if (!node) return nullptr;
    // loadPlainChild reads this attribute after LoadNode has returned. Without the mark it would
    // be reported here as unread.
    element.attributes.readLater("AddZOrder");
    element.attributes.reportUnread();

    if (context.records) {
        // The index is the list's size before the push, so parents precede their children. A root
        // gets 0, its first child 1 with parent 0, a child of that one 2 with parent 1, and the
        // root's second child 3 with parent 0.
        const int index = static_cast<int>(context.records->size());
        context.records->push_back({context.priority, element.attributes, node, index, context.parentRecord});
        context.parentRecord = index;
    }

    // InitControl has already put this element's AddPriority into the context, so the offset
    // carries down. A root loaded at 0 with AddPriority 5 gets 5, and its children start from 4.
    --context.priority;
    const ChildRule rule = childRuleOf(element);
    // Children under a rule keep the reference parent that this element received. Only plain
    // children measure UseParentRel against this node.
    if (rule.adopt || rule.addItem) {
        for (const LayoutElement& child : element.children) loadRuledChild(*node, rule, child, context);
    } else {
        context.referenceParent = node;
        for (const LayoutElement& child : element.children) loadPlainChild(*node, child, context);
    }
    return node;
}

Node* LayoutManager::InitControl(const LayoutElement& element, Context& context) {
    const Attributes& attributes = element.attributes;
    const ElementKind* kind = element.kind;
    if (kind && !attributes.require(kind->required)) return nullptr;

    // A root has no reference parent, so there UseParentRel falls back to the design size.
    const bool relativeToParent = attributes.flag("UseParentRel").value_or(false) && context.referenceParent;
    Element building{attributes, addPriority(context.priority, attributes.integer("AddPriority").value_or(0)),
                     relativeToParent ? context.referenceParent->contentSize() : view().designSize()};
    Node* node = kind ? kind->build(building) : createCustomControl(element, building.priority);
    if (!node) return nullptr;
    context.priority = building.priority;

    applyPosition(*node, attributes, building.reference);
    // Kinds that size themselves ignore SizeX, SizeY and RelSize here. Size must come before
    // scale, because ScaleFullScreen divides by the content size.
    if (!kind || !kind->sizesItself) applySize(*node, attributes, building.reference);
    applyScale(*node, attributes);
    applyState(*node, attributes);
    return node;
}

Node* LayoutManager::createCustomControl(const LayoutElement& element, int priority) {
    if (const auto found = factories_.find(element.name()); found != factories_.end()) {
        return found->second.factory->createControl(priority, element.attributes);
    }
    // An expected name without a registered factory is reported as not built, any other as
    // unknown. The element is left out either way.
    if (CustomControlFactory::isExpected(element.name())) {
        notBuilt(concat("the layout element ", element.name()));
    } else {
        element.attributes.report("no such element here");
    }
    return nullptr;
}

ChildRule LayoutManager::childRuleOf(const LayoutElement& element) const {
    if (element.kind) return element.kind->children;
    const auto found = factories_.find(element.name());
    // An empty rule, the default, sends the children down the plain path.
    return found != factories_.end() ? found->second.factory->childRule() : ChildRule();
}

void LayoutManager::loadPlainChild(Node& parent, const LayoutElement& child, const Context& context) {
    if (child.name() == "Action") {
        const Ref<Action> action = LoadAction(child);
        // The action takes its parent's tag, which applyState set before any child was loaded. It
        // is kNoId for a parent without an ID.
        if (action) action->setTag(parent.tag());
        return parent.runAction(action);
    }
    Node* node = LoadNode(child, context);
    if (!node) return;
    // AddZOrder overrides the z-order the node already has. An empty value counts as absent.
    const std::string_view zOrder = child.attributes.text("AddZOrder").value_or("");
    parent.addChild(node, zOrder.empty() ? node->zOrder() : parseInt(zOrder));
    // This hook runs after addChild, so the node already has its parent. Children under a rule do
    // not get this call.
    if (child.kind && child.kind->attached) child.kind->attached(*node, child.attributes);
}

void LayoutManager::loadRuledChild(Node& parent, const ChildRule& rule, const LayoutElement& child,
                                   const Context& context) {
    // An item becomes an entry in the parent, not a node of its own, so it gets no record and its
    // children are not loaded.
    if (rule.addItem && child.name() == rule.itemName) {
        if (!child.attributes.require("ID Text")) return;
        rule.addItem(parent, *child.attributes.integer("ID"), *child.attributes.localized("Text"));
        child.attributes.reportUnread();
    } else if (Node* node = LoadNode(child, context)) {
        rule.adopt ? rule.adopt(parent, *node) : parent.addChild(node);
    }
}

void LayoutManager::RegisterControlFactory(std::string_view name, Ref<CustomControlFactory> factory) {
    // For a name already present, try_emplace keeps the stored factory and only the count rises;
    // the new one is let go. A null factory is ignored and not counted.
    if (factory) ++factories_.try_emplace(std::string(name), Registration{std::move(factory)}).first->second.count;
}

void LayoutManager::UnRegisterControlFactory(std::string_view name) {
    const auto found = factories_.find(name);
    if (found != factories_.end() && --found->second.count == 0) factories_.erase(found);
}

Node* LayoutManager::GetChildByID(std::string_view path, const Node* root) {
    if (!root) return nullptr;
    // For "2/8/1" this finds the child tagged 2 and searches it for "8/1". Without a slash, substr
    // takes the whole rest as the last step. A missing step passes null on, which the check above
    // returns.
    const size_t slash = path.find('/');
    Node* child = root->childByTag(parseInt(path.substr(0, slash)));
    return slash == std::string_view::npos ? child : GetChildByID(path.substr(slash + 1), child);
}

VAlign LayoutManager::GetTextVAlign(std::string_view text) {
    // Words must match exactly, so "center" in lower case gives Top.
    return text == "Center" ? VAlign::Center : text == "Bottom" ? VAlign::Bottom : VAlign::Top;
}

HAlign LayoutManager::GetTextHAlign(std::string_view text) {
    return text == "Center" ? HAlign::Center : text == "Right" ? HAlign::Right : HAlign::Left;
}

BlendFactor LayoutManager::GetGLFlag(std::string_view text) {
    static constexpr std::pair<std::string_view, BlendFactor> kFactors[] = {
        {"GL_ONE", BlendFactor::One},
        {"GL_SRC_COLOR", BlendFactor::SrcColor},
        {"GL_ONE_MINUS_SRC_COLOR", BlendFactor::OneMinusSrcColor},
        {"GL_SRC_ALPHA", BlendFactor::SrcAlpha},
        {"GL_ONE_MINUS_SRC_ALPHA", BlendFactor::OneMinusSrcAlpha},
        {"GL_DST_ALPHA", BlendFactor::DstAlpha},
        {"GL_ONE_MINUS_DST_ALPHA", BlendFactor::OneMinusDstAlpha},
        {"GL_DST_COLOR", BlendFactor::DstColor},
        {"GL_ONE_MINUS_DST_COLOR", BlendFactor::OneMinusDstColor},
    };
    for (const auto& [name, factor] : kFactors) {
        if (name == text) return factor;
    }
    // "GL_ZERO" has no row in the table and gets its right value here, along with unknown words.
    return BlendFactor::Zero;
}

std::optional<BlendFunc> LayoutManager::GetBlendFunc(std::string_view text) {
    const auto names = parsePair(text);
    // Text that is not a pair gives no blend function, while an unknown word within a pair merely
    // becomes Zero.
    if (!names) return std::nullopt;
    return BlendFunc{GetGLFlag(names->first), GetGLFlag(names->second)};
}

Color LayoutManager::GetTextColor(std::string_view text) { return QylUtils::GetTextColor(text); }

void LayoutManager::FilterBR(std::string& text) { QylUtils::ReplaceString(text, "\\n", "\n"); }
