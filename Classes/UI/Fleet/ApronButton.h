#pragma once

#include "Common/Layout/SButtonItemBase.h"

class Attributes;

/// One slot of a fleet's formation: the ships of one design, shown by their hull's picture and their number.
class ApronButton : public SButtonItemBase {
public:
    static constexpr int kEmpty = -1;

    ApronButton();

    /// Null without a frame name. A null down frame is the frame itself.
    static ApronButton* create(std::string_view frameName, std::optional<std::string_view> downFrameName, int designId,
                               int hullId, int count);
    bool initApronButton(std::string_view frameName, std::optional<std::string_view> downFrameName, int designId,
                         int hullId, int count);

    /// A count with a negative id is kept as 0.
    void setShip(int designId, int hullId, int count);
    void getShip(int& designId, int& hullId, int& count) const;
    int getShipModalID() const { return designId_; }
    int getShipBodyID() const { return hullId_; }
    int getShipNumber() const { return count_; }

    /// Blinks the picture while the slot is where ships are being moved from.
    void setFlickerShip(bool on);

    bool init() override;
    void buttonClick() override { SButton::buttonClick(); }
    void setChcked(bool checked) override { SButton::setChcked(checked); }
    void updateData() override;

private:
    void updateFlickerShip(float);

    int designId_ = kEmpty, hullId_ = kEmpty, count_ = 0;
    bool flickering_ = false;
    engine::Ref<engine::Sprite> icon_;
    engine::Ref<engine::Label> countLabel_;
};

struct ApronButtonFactory {
    /// The layout element "ApronButton": an empty slot. Null without "FrameName".
    static engine::Node* createControl(int priority, const Attributes& attributes);
};
