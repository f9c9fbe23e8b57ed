#pragma once

#include "UI/MainUI/PopupBox.h"

class LabelButton;
enum class Payment : int32_t;

/// Asks whether to pay with mall points or with vouchers. The caller sends the request.
class SUseMoneyBox : public SharedBox<SUseMoneyBox> {
public:
    enum class Choice { Closed = -1, MallPoints = 1, Vouchers = 2 };
    using Handler = engine::Callback<Choice>;

    /// Nothing for Closed.
    static std::optional<Payment> paymentOf(Choice choice);

    SUseMoneyBox();

    static void showUseBox(std::string_view title, std::string_view text, Handler handler, int cost);
    /// Offers to finish a timer at once, unless it has run out.
    static void showUseBox(std::string_view title, int seconds, Handler handler, std::string_view name = "  ");

private:
    /// The button and the balance of one way to pay.
    struct Currency {
        engine::Ref<LabelButton> button;
        engine::Ref<engine::Node> icon;
        engine::Ref<engine::Label> caption, balance;

        void show(int64_t held, int cost) const;
    };

    void afterInit() override;
    Currency findCurrency(const std::string& buttonPath, std::string_view balancePath, Choice choice);
    void choose(Choice choice);

    engine::Ref<engine::Label> title_, text_;
    Currency mallPoints_, vouchers_;
    Handler handler_;
};
