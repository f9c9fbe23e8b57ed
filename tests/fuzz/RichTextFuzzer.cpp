/*
 * Shows the input as mark-up in a label, then again in escaped form with an image behind it.
 */
#include "Common/Widgets/Markup.h"
#include "Common/Widgets/RichTextLabel.h"
#include "MarkupFuzzing.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setUpMarkupFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    constexpr int kWidths[] = {0, 3, 200};
    // The input's length picks the width, so 7 bytes give a width of 3.
    auto* label = RichTextLabel::create("", "", 20, {kWidths[size % std::size(kWidths)], 100});
    label->setHorizontalAlign(true);
    label->setVerticalAlign(true);
    label->TalkText(text);
    label->scrollToTag(1);

    // An escaped text cannot end the mark-up around it.
    label->setText(escapeMarkup(text) + "<img id='7' src=''/>");
    // The image is found only if the text before it was not read as mark-up that swallows it.
    if (!label->getElementByTag(7)) std::abort();
    engine::pool::drain();
    return 0;
}
