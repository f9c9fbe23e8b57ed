#pragma once

#include <array>

#include "Common/Layout/SFileNode.h"

class ActionNode;
class CashButton;

/// The resource bar: metal, He3, gold and mall points, each of which counts to its new value when it changes.
class CashUI : public SFileNode {
public:
    static constexpr int kMallTag = 0;

    explicit CashUI(int priority) : SFileNode("CashUI.xml", priority) {}
    /// Null when the layout cannot be loaded.
    static CashUI* create(int priority);

    /// The tap of the HUD's mall button.
    static void buttonCallback(engine::Node* sender);

    bool initLayout() override;
    /// Shows the stocks at once.
    void updateData() override;
    void onEnter() override;
    void onExit() override;

private:
    static constexpr size_t kResourceCount = 4;
    /// In the order of the buttons.
    using stResource = std::array<int64_t, kResourceCount>;

    static stResource currentStocks();
    void handleMessage();
    void onResourceClick(engine::Node* sender);

    std::array<engine::Ref<CashButton>, kResourceCount> buttons_;
    engine::Ref<ActionNode> scan_;
    stResource shown_{};
};
