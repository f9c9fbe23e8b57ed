/*
 * Replaces and extends the content of one HTML view with pieces of the input, then touches and
 * resizes it.
 */
#include "Common/Widgets/SimpleHtmlParser.h"
#include "MarkupFuzzing.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setUpMarkupFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto* view = engine::create<SimpleHtmlParser>(200, 100);
    view->setEntryLimit(2);
    view->setString(text.substr(size / 2));
    view->appendData(text);
    view->appendData(text.substr(0, size / 2));
    engine::Touch touch(0, {10, -10});
    if (view->onTouchBegan(touch)) view->onTouchEnded(touch);
    // Widths from 0 to 39 leave little room or none for the text.
    view->resize(size % 40, 50);
    engine::pool::drain();
    return 0;
}
