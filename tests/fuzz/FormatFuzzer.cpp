/*
 * Uses the input as a format string with every tail of a list of extreme arguments, down to the
 * empty one.
 */
#include <cstdlib>
#include <limits>

#include "Common/Format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view format(reinterpret_cast<const char*>(data), size);
    const FormatArgument arguments[] = {
        -1, "%s%n", INT64_MIN, UINT64_MAX, std::numeric_limits<double>::max(), std::numeric_limits<double>::quiet_NaN(),
        "", 0};
    // Each kind of argument gets its turn at the first conversion.
    for (size_t first = 0; first <= std::size(arguments); ++first) {
        const std::string text = formatArguments(format, std::span(arguments).subspan(first));
        // Without a percent sign there is no conversion, so the text has to come out unchanged.
        if (format.find('%') == std::string_view::npos && text != format) std::abort();
    }
    return 0;
}
