#include "Common/CKeyWords.h"

#include <algorithm>
#include <span>

#include "SourceCtrl/SourceCtrl.h"

namespace {

constexpr size_t kCharacterWords = 12;

char lowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool isAmong(std::span<const std::string_view> words, std::string_view piece) {
    return std::ranges::any_of(words, [piece](auto word) { return CKeyWords::stringCompareIgnoreCase(piece, word); });
}

}  // namespace

CKeyWords& CKeyWords::Instance() {
    static CKeyWords filter(tables().pack());
    return filter;
}

bool CKeyWords::stringCompareIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, lowerCase, lowerCase);
}

void CKeyWords::makeLower(std::string& text) { std::ranges::transform(text, text.begin(), lowerCase); }

void CKeyWords::Init(const PackFile& pack) {
    table_.initXmlParse(pack, "xml/base/Filter.xml");
    table_.initMapPub("id");
    ReadFileXML();
}

void CKeyWords::ReadFileXML() {
    words_.clear();
    for (const auto& [id, row] : GetAllFirstProperty()) words_.push_back(row.text("word"));
}

bool CKeyWords::FindKeyWordEn(std::string_view text) const {
    if (text.empty() || words_.empty()) return true;
    const auto characters = std::span(words_).first(std::min(kCharacterWords, words_.size()));
    const auto wholeWords = std::span(words_).subspan(characters.size());

    for (const char& byte : text) {
        if (isAmong(characters, {&byte, 1})) return true;
    }
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(' '));
        if (isAmong(wholeWords, piece)) return true;
        text.remove_prefix(std::min(piece.size() + 1, text.size()));
    }
    return false;
}
