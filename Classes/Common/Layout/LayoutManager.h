#pragma once

#include <optional>
#include <string_view>

#include "Common/Layout/Attributes.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"

class CustomControlFactory;
struct ChildRule;
struct LayoutElement;

inline constexpr std::string_view kLayoutFolder = "xml/UI/Dialog/";

/// What became of one element of a layout.
struct NodeInfo {
    int priority;
    Attributes element;
    engine::Node* node;
    int index;                  ///< its own place in the list
    std::optional<int> parent;  ///< that of the enclosing element
};

/// Builds node trees from the layout files in the pack, each of which is parsed once. Whatever is
/// wrong with a layout is reported with its name and line, and a bad element is left out with its children.
class LayoutManager {
public:
    /// The tag of a node whose element has no "ID".
    static constexpr int kNoId = -999;

    static LayoutManager& shareLayoutManager() { return engine::service<LayoutManager>(); }
    /// Forgets the layouts and the factories.
    static void releaseLayoutManager();

    LayoutManager();
    ~LayoutManager();

    /// The pooled root, or null when the file is missing or damaged. The root gets the touch
    /// priority, and each level below it one less.
    engine::Node* LoadFromFile(std::string_view path, int priority, std::vector<NodeInfo>* records = nullptr);
    /// Likewise for a layout that is not in the pack. The name is for reports.
    engine::Node* LoadFromText(std::string_view xml, std::string_view name, int priority,
                               std::vector<NodeInfo>* records = nullptr);
    /// For when the pack has changed.
    void forgetLayouts() { documents_.clear(); }

    /// The first factory of a name stays, until the name has been unregistered as often as it was registered.
    void RegisterControlFactory(std::string_view name, engine::Ref<CustomControlFactory> factory);
    void UnRegisterControlFactory(std::string_view name);

    /// Follows a path of tags, such as "2/8/1". Null when a step is missing.
    static engine::Node* GetChildByID(std::string_view path, const engine::Node* root);

    // The words of the layout language. An unknown one means top, left or zero.

    static engine::VAlign GetTextVAlign(std::string_view text);
    static engine::HAlign GetTextHAlign(std::string_view text);
    static engine::BlendFactor GetGLFlag(std::string_view text);
    static std::optional<engine::BlendFunc> GetBlendFunc(std::string_view text);
    static engine::Color GetTextColor(std::string_view text);
    /// Makes each backslash and "n" a line break.
    static void FilterBR(std::string& text);

private:
    struct Registration {
        engine::Ref<CustomControlFactory> factory;
        int count = 0;
    };
    /// What an element inherits from the one around it.
    struct Context {
        int priority;
        const engine::Node* referenceParent = nullptr;
        std::vector<NodeInfo>* records = nullptr;
        std::optional<int> parentRecord{};
    };

    engine::Node* LoadNode(const LayoutElement& element, Context context);
    /// The element's own node, without children. It may change the context's priority.
    engine::Node* InitControl(const LayoutElement& element, Context& context);
    engine::Node* createCustomControl(const LayoutElement& element, int priority);
    ChildRule childRuleOf(const LayoutElement& element) const;
    void loadPlainChild(engine::Node& parent, const LayoutElement& child, const Context& context);
    void loadRuledChild(engine::Node& parent, const ChildRule& rule, const LayoutElement& child,
                        const Context& context);

    // Layout actions, which are in LayoutActions.cpp. Each gives null after reporting why.

    engine::Ref<engine::Action> LoadAction(const LayoutElement& element);
    engine::Ref<engine::Action> InitAction(std::string_view type, const Attributes& attributes) const;
    engine::Ref<engine::Action> InitArrayAction(std::string_view type, const LayoutElement& element);
    static engine::Ref<engine::Action> InitEaseAction(std::string_view type, engine::Ref<engine::Action> action,
                                                      const Attributes& attributes);

    engine::StringMap<std::shared_ptr<const LayoutElement>> documents_;
    engine::StringMap<Registration> factories_;
    std::vector<std::string_view> loading_;  ///< the files being built, outermost first
    float actionTime_ = 1;                   ///< an action without a time takes the last one given in any layout
};
