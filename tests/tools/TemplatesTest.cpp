/*
 * Checks the template language of the asset sources, from single expressions to whole documents.
 * valueOf() evaluates one expression against three fixed variables; expanded() expands the content
 * of a root element, with shared documents if given. Both return an error's text in place of a
 * result, so one table of cases can hold inputs beside either. The last tests look at the places
 * that errors and expanded elements carry.
 */
#include "asset-builder/Templates.h"

#include <gmock/gmock.h>

#include "asset-builder/Expression.h"

namespace assets {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// The expression's value, or its error.
std::string valueOf(const std::string& expression) {
    // Static, because lookup returns pointers into it. The comparator std::less<> lets a
    // string_view be looked up without making a string.
    static const std::map<std::string, std::string, std::less<>> variables{{"n", "3"}, {"kind", "mine"}, {"none", ""}};
    const auto lookup = [](std::string_view name) {
        return variables.contains(name) ? &variables.find(name)->second : nullptr;
    };
    try {
        return interpolate("${" + expression + "}", lookup, {"a.xml", 7});
    } catch (const Error& error) {
        return error.what();
    }
}

/// What the content of a root element expands to, on one line, or its error.
std::string expanded(const std::string& content, const std::vector<std::string>& shared = {}) {
    try {
        std::vector<Element> documents;
        documents.reserve(shared.size());
        for (const auto& xml : shared) documents.push_back(parseXml("<s>" + xml + "</s>", "shared.xml"));
        std::string result;
        const auto root = Templates(documents).expand(parseXml("<r>" + content + "</r>", "a.xml"));
        for (const auto& child : root.children) result += toXml(child);
        // toXml() breaks lines between elements. Error texts return below and keep their line
        // breaks.
        std::erase(result, '\n');
        return result;
    } catch (const Error& error) {
        return error.what();
    }
}

using Cases = std::initializer_list<std::pair<const char*, const char*>>;

// Powers group from the right, so 2 ^ 3 ^ 2 is 2 ^ 9 = 512, and bind tighter than a leading minus,
// so -2 ^ 2 is -4. Angles are in degrees. Rounding happens only when a number is written: 1 / n *
// 3000000 gives exactly 1000000. Text that reads as a number is compared as one, so '03' equals 3.
// Branches that are not taken may hold unknown variables, and a brace within quotes does not end
// the expression.
TEST(Expression, GivesItsValue) {
    // The long cat() joins 3, 10, 1, -2, 2 and 4. nice() keeps at most two leading digits, so 126
    // becomes 130. pad() does not count the sign, which makes -1 into -01. pick() counts from 0
    // and trims the blanks. mix() works on each channel: half of ff is 127.5, rounded to 80 in
    // hexadecimal. noise() must tell the arguments 1, 2 from 12.
    for (const auto& [expression, value] : Cases{
             {"1 + 2 * n", "7"},
             {"(1 + 2) * n", "9"},
             {"10 - n - 2", "5"},
             {"2 ^ n ^ 2", "512"},
             {"-2 ^ 2 + 2 ^ -1", "-3.5"},
             {"7 % n", "1"},
             {"1 / n", "0.333333"},
             {"1 / n * 3000000", "1000000"},
             {"10 ^ 12", "1000000000000"},
             {"cos(270)", "0"},
             {"sin(30) * pi", "1.570796"},
             {"n ge 3 and kind == 'mine'", "1"},
             {"n lt 3 or n gt 3 or n le 2", "0"},
             {"not n == 4 and not none", "1"},
             {"'03' != n", "0"},
             {"n == 1 ? 'a' : n == 3 ? '}' : 'c'", "}"},
             {"n ? 1 : unknown / 0", "1"},
             {"none and unknown", "0"},
             {"cat(min(10, n, 9), max('10', 9), abs(-1), floor(-1.5), ceil(1.2), sqrt(16))", "3101-224"},
             {"cat(round(2.5), ' ', round(123, 25))", "3 125"},
             {"cat(nice(7.4), ' ', nice(126), ' ', nice(99600))", "7 130 100000"},
             {"cat(pad(n, 2), ' ', pad(123, 2), ' ', pad(-1, 2))", "03 123 -01"},
             {"roman(1994)", "MCMXCIV"},
             {"pick(1, 'a, b,c')", "b"},
             {"mix('#000', '#ff8040', 0.5)", "#804020"},
             {"noise(1, 2) == noise('1', 2) and noise(1, 2) != noise(12) and noise(5) lt 1", "1"},
         })
        EXPECT_EQ(valueOf(expression), value) << expression;
}

TEST(Expression, SaysWhatIsWrong) {
    // An unknown function is an error even in a branch that is not taken, unlike an unknown
    // variable. An unclosed quote swallows the brace, so the message is about the whole "${".
    for (const auto& [expression, message] : Cases{
             {"m + 1", "unknown variable \"m\""},
             {"0 ? tan(1) : 2", "unknown function \"tan\""},
             {"kind + 1", "\"mine\" is no number"},
             {"1 / 0", "the result is no number"},
             {"pick(3, 'a,b,c')", "3 is not from 0 to 2"},
             {"mix('red', '#fff', 0)", "\"red\" is no colour"},
             {"pad(1)", "wrong number of arguments"},
             {"(1", "unexpected end"},
             {"n = 3", "unexpected \"=\""},
             {"'open", "${'open} is not closed"},
         })
        EXPECT_THAT(valueOf(expression), StartsWith(std::string("a.xml:7: error: ") + message));
    // Deep nesting has to end in an error before the parser's recursion uses up the stack.
    EXPECT_THAT(valueOf(std::string(100'000, '(')), HasSubstr("too deeply nested"));
}

TEST(Templates, Expand) {
    // A variable set inside an element ends with it. A template may be called before its
    // definition, its defaults can use the other parameters (w = 3 gives h = 6), and it sees the
    // variables of the template that calls it. Loops include their end in spite of rounding, as
    // 0.3 down to 0 shows, and run zero times if it is already passed. The last case recurses with
    // n = 3, 2, 1 and stops at 0.
    for (const auto& [source, result] : Cases{
             {R"(<t:set name="v" value="1"/><a><t:set name="v" value="${v+1}"/>${v}</a>${v})", "<a>2</a>1"},
             {R"(<t:for name="i" from="1" to="${1+2}">${i},</t:for><t:for name="i" from="1" to="0">x</t:for>)",
              "1,2,3,"},
             {R"(<t:for name="i" from="0.3" to="0" step="-0.1">${i};</t:for>)", "0.3;0.2;0.1;0;"},
             {R"(<t:if test="1 gt 2">a</t:if> <!-- c --> <t:else>b</t:else><t:if test="1">c</t:if><t:else>d</t:else>)",
              "bc"},
             {"<t:each><t:rows>id | name\n1 | A &amp; ${id}\n<!-- c -->\n2 |</t:rows>"
              R"(<t:element name="S${id}" N="${name}"/></t:each>)",
              R"(<S1 N="A &amp; 1"/><S2 N=""/>)"},
             {R"(<t:p w="3"/><t:p h="1"/><t:define name="p" w="2" h="${w*2}">${w}x${h};</t:define>)", "3x6;2x1;"},
             {R"(<t:define name="in">${w}</t:define><t:define name="out" w="5"><t:in/></t:define><t:out/>)", "5"},
             // What stands in for t:body sees its own variables first, then the template's.
             {R"(<t:define name="p" w="1" h="2"><t:body/></t:define><t:set name="w" value="9"/><t:p>${w}${h}</t:p>)",
              "92"},
             {R"(<t:define name="a">(<t:body/>)</t:define><t:define name="b"><t:a>[<t:body/>]</t:a></t:define>
                 <t:b><t:b>x</t:b></t:b>)",
              "([([x])])"},
             {R"(<t:define name="r" n="0"><t:if test="n">${n}<t:r n="${n-1}"/></t:if></t:define><t:r n="3"/>)", "321"},
         })
        EXPECT_EQ(expanded(source), result) << source;
}

TEST(Templates, SharedFilesAreInScopeInAnyOrder) {
    const std::string first = R"(<t:set name="b" value="${a+1}"/><t:define name="p">${b * k}</t:define>)";
    const std::string second = "<t:set name='a' value='1'/><t:rows name='ks'>k\n2\n3</t:rows>";
    // "b" in the first file needs "a" from the second, so b = 2, and the rows 2 and 3 give 4 and
    // 6.
    EXPECT_EQ(expanded(R"(<t:each rows="ks"><t:p/></t:each>)", {first, second}), "46");
    // Shared variables are worked out even if the document uses none of them.
    EXPECT_THAT(expanded("", {first}), StartsWith("shared.xml:1: error: unknown variable \"a\""));
    EXPECT_THAT(expanded("", {second, "<t:set name='a' value='2'/>"}), HasSubstr("\"a\" is also set at shared.xml:1"));
    EXPECT_THAT(expanded("", {first, "<t:define name='p'/>"}), HasSubstr("\"p\" is also defined at shared.xml:1"));
}

TEST(Templates, ErrorsNameTheirLine) {
    for (const auto& [source, message] : Cases{
             {"\n<a>\n</b>", "a.xml:3: error: malformed XML"},
             {"\n<a x='1' x='2'/>", "a.xml:2: error: malformed XML"},
             {"<a><t:set name='v' value='1'/></a>\n<b x='${v}'/>", "a.xml:2: error: unknown variable"},
             {"\n<t:missing/>", "a.xml:2: error: unknown template"},
             {"<t:define name='p' width='1'/>\n<t:p widht='2'/>", "a.xml:2: error: <t:p> has no parameter \"widht\""},
             {"\n<t:each rows='missing'/>", "a.xml:2: error: unknown rows"},
             {"<t:each><t:rows>\na | b\n<!--\n-->\n1</t:rows></t:each>", "a.xml:5: error: the row has 1 cells"},
             {"<t:each><t:rows>a\n1\nx</t:rows>\n<b c='${a*2}'/></t:each>",
              "a.xml:4: error: \"x\" is no number in ${a*2}\na.xml:3: note"},
             {"<t:if test='1'/><a/>\n<t:else/>", "a.xml:2: error: <t:else> must follow"},
             {"\n<t:body/>", "a.xml:2: error: <t:body> belongs"},
             {"\n<t:for name='i' from='0' to='1' by='2'/>", "a.xml:2: error: <t:for> has no attribute \"by\""},
             {"\n<t:for name='i' from='0' to='10^30'/>", "a.xml:2: error: the expansion does not end"},
             {"\n<t:element name='a b'/>", "a.xml:2: error: \"a b\" is no name"},
             {"<t:define name='p'>\n<t:p/></t:define>\n<t:p/>",
              "a.xml:2: error: <t:p> calls itself without end\na.xml:3: note"},
         })
        EXPECT_THAT(expanded(source), StartsWith(message));
    // The error belongs to the line in the shared file where the expression stands; the note leads
    // back to the call.
    EXPECT_EQ(expanded("\n\n<t:p/>", {"<t:define name='p'>\n<a x='${v}'/></t:define>"}),
              "shared.xml:2: error: unknown variable \"v\" in ${v}\na.xml:3: note: in this <t:p>");
}

TEST(Templates, WhatATemplateMakesHasThePlaceOfItsCall) {
    const auto root = Templates().expand(
        parseXml("<r><t:define name='p'><a><t:body/></a></t:define>\n<t:p>\n<b/></t:p></r>", "a.xml"));
    EXPECT_EQ(root.children.at(0).place.text(), "a.xml:2");
    EXPECT_EQ(root.children.at(0).children.at(0).place.text(), "a.xml:3");
}

}  // namespace
}  // namespace assets
