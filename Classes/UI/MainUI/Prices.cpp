#include "UI/MainUI/Prices.h"

int resourcePrice(uint64_t units) {
    constexpr int64_t kMillion = 1'000'000;
    constexpr float kPointsPerMillion = 83;
    // Single precision is part of the price: it decides on which side of a whole point a large amount falls.
    const auto millionths = static_cast<int64_t>(static_cast<float>(units) * kPointsPerMillion);
    return static_cast<int>((millionths + kMillion - 1) / kMillion);
}

int speedUpPrice(int seconds) {
    constexpr int kSecondsPerPoint = 600;
    return seconds < 1 ? 0 : (seconds - 1) / kSecondsPerPoint + 1;
}

std::string withCost(std::string text, int64_t cost) {
    constexpr std::string_view kNumber = "%d";
    if (const size_t at = text.find(kNumber); at != text.npos) text.replace(at, kNumber.size(), std::to_string(cost));
    return text;
}

std::string priceMarkup(int64_t cost) {
    return withCost("<img src='resource_mallpoint.png' align='1'><font size='20' color='#FFFFFF'>%d</font></img>",
                    cost);
}
