#pragma once

#include "SourceCtrl/BaseXMLReader.h"

/// The banned words, which decide whether a text that the player typed may be sent. The first twelve
/// entries of the list are characters, refused anywhere; the rest are refused only as whole words.
/// The empty text is refused, and so is every text when the list is missing.
class CKeyWords {
public:
    static CKeyWords& Instance();

    explicit CKeyWords(const PackFile& pack) { Init(pack); }

    /// True when the text is refused.
    bool FindKeyWord(std::string_view text) const { return FindKeyWordEn(text); }
    /// Chat is not filtered.
    bool FindKeyWordChat(std::string_view text) const { return FindKeyWordChatEn(text); }
    /// The words come from the pack alone, so these read nothing.
    int ReadFile(std::string_view /*path*/) { return 0; }
    int ReadFileChat(std::string_view /*path*/) { return 0; }

    const PropertyMap& FindPropertyMap(int id) const { return table_.FindPropertyMap(id); }
    const RowIndex& GetAllFirstProperty() const { return table_.GetAllFirstProperty(); }

    static bool FindBlank(std::string_view text) { return text.find(' ') != std::string_view::npos; }
    /// These fold ASCII letters only, whatever the locale.
    static bool stringCompareIgnoreCase(std::string_view a, std::string_view b);
    static void makeLower(std::string& text);

private:
    void Init(const PackFile& pack);
    void ReadFileXML();
    bool FindKeyWordEn(std::string_view text) const;
    bool FindKeyWordChatEn(std::string_view) const { return false; }

    BaseXMLReader table_;
    std::vector<std::string_view> words_;
};
