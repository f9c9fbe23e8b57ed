/*
 * Feeds the XML reader hostile, broken and random text, and checks that it answers with false,
 * keeps what it had already read, and neither overflows the stack nor hangs. The last test runs
 * two threads that want white space treated differently, since TinyXML keeps that choice in one
 * static setting for the whole process.
 */
#include "engine/core/Xml.h"

#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "engine/core/Value.h"

namespace engine {
namespace {

std::string repeated(std::string_view piece, int count) {
    std::string text;
    while (count-- > 0) text += piece;
    return text;
}

TEST(XmlTest, DeepNestingIsRefusedHoweverItIsDisguised) {
    TiXmlDocument document;
    EXPECT_TRUE(parseXml(repeated("<a>", kMaxXmlDepth) + repeated("</a>", kMaxXmlDepth), document));
    // Only open elements count as depth. A thousand closed siblings pass, and a '>' inside quotes
    // does not end a tag.
    EXPECT_TRUE(parseXml("<a>" + repeated("<b c='>'/><b></b>", 500) + "</a>", document));
    // Each piece leaves an element open while showing something that a simple count of tags could
    // take for its end. In <a b='/>'>, for instance, the closing mark is only part of an
    // attribute.
    for (const char* level : {"<a>", "<a b='/>'>", "<a><!--></a>-->", "<a><![CDATA[></a>]]>", "<a>&#x</a>x41;",
                              "<a>\xF0</a>x<a>", "<a><?xml version='></a>'?><a>"}) {
        EXPECT_FALSE(parseXml(repeated(level, 100'000), document)) << level;
    }
}

TEST(XmlTest, ADamagedTextKeepsWhatCameBeforeTheFault) {
    TiXmlDocument document;
    // The text breaks off inside an attribute of the second child, so the first child is complete
    // and stays readable, with both its character references decoded.
    EXPECT_FALSE(parseXml("<a><b>&#x4E2D;&lt;</b><c d='", document));
    EXPECT_STREQ(document.RootElement()->FirstChildElement("b")->GetText(), "中<");
}

TEST(XmlTest, JumbledMarkupNeverCrashesOrHangs) {
    const char* pieces[] = {"<a",        "<a>",          "</a>", ">",  "/>", "<?xml ", "?>",   "version", "=",
                            "'",         "\"",           " ",    "&#", "&",  "x;",     "\xEF", "\xF0",    "<!--",
                            "<![CDATA[", "\xEF\xBB\xBF", "<",    "\r"};
    // A fixed seed makes a failing round come back on each run.
    std::mt19937 chance(1);
    for (int round = 0; round < 20'000; ++round) {
        std::string text;
        for (int count = chance() % 12; count > 0; --count) text += pieces[chance() % std::size(pieces)];
        TiXmlDocument document;
        // The unfinished tag at the end makes the text faulty whatever the 0 to 11 pieces before
        // it are, so false is the one right answer.
        ASSERT_FALSE(parseXml(text + "<open", document)) << text;
    }
}

TEST(XmlTest, EachThreadGetsTheWhiteSpaceItAskedFor) {
    const std::jthread other([] {
        for (int i = 0; i < 2000; ++i) {
            TiXmlDocument document;
            // The other thread asks for the opposite at the same time: here " b  c " becomes "b
            // c", while a property list must keep all its spaces.
            parseXml("<a> b  c </a>", document, WhiteSpace::Condense);
            ASSERT_STREQ(document.RootElement()->GetText(), "b c");
        }
    });
    for (int i = 0; i < 2000; ++i)
        ASSERT_EQ(parsePropertyList("<plist><string> b  c </string></plist>")->text(), " b  c ");
}

}  // namespace
}  // namespace engine
