/*
 * Splits a marked list into first and second name parts, and joins a random one of each.
 */
#include "Ctrl/RandomNames.h"

#include <algorithm>

#include "Common/QylUtils.h"
#include "Common/StringTools.h"

namespace {

std::string anyOf(const std::vector<std::string>& parts) {
    const size_t chance = QylUtils::getRand();
    return parts.empty() ? std::string() : parts[chance % parts.size()];
}

}  // namespace

RandomNames::RandomNames(std::string_view text) {
    std::vector<std::string> entries = StringTools::splitString(text, ",");
    for (std::string& entry : entries) entry = QylUtils::trim(entry, " \f\n\t\r\v\"");

    const auto marker = [&](std::string_view name) {
        const auto found = std::find(entries.begin(), entries.end(), name);
        return found == entries.end() ? entries.begin() : found;
    };
    const auto first = marker("first name"), second = marker("second name");
    // If the markers are missing or reversed there is no valid range between them, so the first
    // parts stay empty.
    if (first < second) firstParts_.assign(first + 1, second);
    secondParts_.assign(second + 1, entries.end());
}

std::string RandomNames::draw() const {
    // Drawn in its own statement, because the order in which + evaluates its operands is not
    // fixed.
    const std::string first = anyOf(firstParts_);
    return first + anyOf(secondParts_);
}
