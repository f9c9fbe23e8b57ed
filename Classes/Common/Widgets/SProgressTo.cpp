#include "Common/Widgets/SProgressTo.h"

#include <climits>
#include <cmath>

#include "Common/Widgets/ProgressBar.h"
#include "Common/Widgets/SProgressBar.h"
#include "Common/Widgets/Scale9ProgressBar.h"

namespace {

template <class Bar>
void show(engine::Node& node, int value) {
    if (auto* bar = dynamic_cast<Bar*>(&node)) {
        bar->setValue(value);
        bar->UpdateBar();
    }
}

}  // namespace

void ProgressTween::apply(float progress) {
    const double exact = std::lerp(double{from_}, double{to_}, double{progress});
    const int value = static_cast<int>(std::clamp<double>(exact, INT_MIN, INT_MAX));
    switch (type_) {
        case ETargetType::Scale9ProgressBar:
            return show<Scale9ProgressBar>(target(), value);
        case ETargetType::ProgressBar:
            return show<ProgressBar>(target(), value);
        case ETargetType::SProgressBar:
            return show<SProgressBar>(target(), value);
    }
}

void SProgressTo::start(engine::Node& target) {
    ProgressTween::start(target);
    const auto* bar = dynamic_cast<BarValue*>(&target);
    from_ = bar ? static_cast<float>(bar->getValue()) : 0;
}
