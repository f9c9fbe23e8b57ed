#pragma once

#include <string_view>

#include "engine/controls/TableView.h"

namespace engine {
class Sprite;
}

/// A table view's cell that shows one picture from its lower-left corner.
class CustomTableViewCell : public engine::TableViewCell {
public:
    explicit CustomTableViewCell(std::string_view picture = {});

    void setOpacity(int opacity);

    /// A carousel calls these as the cell becomes its selection and ceases to be.
    virtual void onPopToFront() {}
    virtual void onExitFront() {}

private:
    engine::Ref<engine::Sprite> picture_;
};
