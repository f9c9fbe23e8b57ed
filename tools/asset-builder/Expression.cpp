/*
 * Replaces each ${...} in a text by the result of the expression inside. interpolate() finds the
 * expressions and evaluate() runs an Evaluator on each, which computes while it reads, one token
 * ahead, without building a tree. Operators and functions come from two tables, and both work on
 * Value, which turns texts into numbers when asked to. Faults deep inside carry just a message;
 * evaluate() adds the place and the expression.
 */
#include "Expression.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "Text.h"

namespace assets {

namespace {

/// A fault that does not know its place yet.
struct Fault {
    std::string message;
};

/// A text, or a number that has not been rounded into one yet.
class Value {
public:
    Value(std::string text = "") : text_(std::move(text)) {}
    Value(double number) : number_(number) {
        // Numeric results pass through here, so 1 / 0 or sqrt(-1) fails at the step that caused it
        // and not somewhere later.
        if (!std::isfinite(number)) throw Fault{"the result is no number"};
    }

    std::string text() const { return number_ ? toText(*number_) : text_; }
    std::optional<double> maybeNumber() const { return number_ ? number_ : toNumber(text_); }
    bool truth() const { return number_ ? *number_ != 0 : isTrue(text_); }

    double number() const {
        if (const auto number = maybeNumber()) return *number;
        throw Fault{inQuotes(text_) + " is no number"};
    }

    // Rounds down, then checks the range: 2.9 gives 2, while -0.5 gives -1 and is refused where
    // the least is 0. The check comes before the cast because casting a double that does not fit
    // an int is undefined.
    int whole(int least, int most) const {
        const double whole = std::floor(number());
        if (whole < least || whole > most)
            throw Fault{text() + " is not from " + toText(least) + " to " + toText(most)};
        return static_cast<int>(whole);
    }

    bool operator==(const Value& other) const {
        const auto a = maybeNumber(), b = other.maybeNumber();
        // Two values that both read as numbers are compared as numbers, so the text '5' equals 5.
        // Otherwise their texts must match exactly.
        return a && b ? *a == *b : text() == other.text();
    }

private:
    std::string text_;
    std::optional<double> number_;
};

using Arguments = const std::vector<Value>&;

// With step 5, 7 becomes 1.4 steps, then 1, then 5. Halves go away from zero. A step of 0 gives no
// finite number and so a fault.
double roundTo(double number, double step) { return std::round(number / step) * step; }
double radians(const Value& degrees) { return degrees.number() * std::numbers::pi / 180; }

// Keeps about two leading digits. For 1234 the step grows to 100, as 12.34 is below 100, and the
// result is 1200. Numbers below 100 are rounded to whole ones.
Value nice(Arguments a) {
    double step = 1;
    while (std::abs(a[0].number()) / step >= 100) step *= 10;
    return roundTo(a[0].number(), step);
}

Value pad(Arguments a) {
    constexpr int kMaxDigits = 32;
    auto text = toText(a[0].number());
    const int sign = text.starts_with('-');
    // The width does not count the minus sign, and the zeros go in after it: -5 padded to 3
    // becomes -005. A number that is already wide enough stays whole.
    return text.insert(sign, std::max<long>(0, a[1].whole(0, kMaxDigits) + sign - std::ssize(text)), '0');
}

// Takes the largest numeral that fits, again and again. The pairs such as CM are in the table, so
// 1994 gives M, CM, XC and IV without a special case. There is no numeral for zero, so the range
// starts at 1.
Value roman(Arguments a) {
    static constexpr std::pair<int, const char*> kNumerals[] = {
        {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
        {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    std::string text;
    int rest = a[0].whole(1, 3999);
    for (const auto& [worth, numeral] : kNumerals)
        for (; rest >= worth; rest -= worth) text += numeral;
    return text;
}

// Counts from 0, so pick(1, 'red, green, blue') gives "green". An index outside the list is a
// fault and does not wrap around.
Value pick(Arguments a) {
    const auto list = a[1].text();
    const auto items = split(list, ',');
    return std::string(trim(items[a[0].whole(0, static_cast<int>(items.size()) - 1)]));
}

/// FNV-1a, stirred by the last steps of SplitMix64 so that neighbouring arguments give unrelated values.
Value noise(Arguments a) {
    uint64_t hash = 0xcbf29ce484222325;
    for (const auto& argument : a)
        for (const unsigned char c : argument.text() + ',') hash = (hash ^ c) * 0x100000001b3;
    hash = (hash ^ hash >> 30) * 0xbf58476d1ce4e5b9;
    hash = (hash ^ hash >> 27) * 0x94d049bb133111eb;
    constexpr uint64_t kSteps = 1'000'000;  // never rounds up to 1 as a text
    return static_cast<double>((hash ^ hash >> 31) % kSteps) / kSteps;
}

uint32_t colour(const Value& value) {
    auto text = value.text();
    // The short form doubles each digit, so #4df is read as #44ddff.
    if (text.size() == 4) text = {text[0], text[1], text[1], text[2], text[2], text[3], text[3]};
    uint32_t rgb = 0;
    // The parser must stop exactly at the end, so a character that is no hexadecimal digit is a
    // fault wherever it stands.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(&text[1], &text[7], rgb, 16).ptr != &text[7])
        throw Fault{inQuotes(value.text()) + " is no colour such as #4fd8ff"};
    return rgb;
}

// Blends red, green and blue separately. Halfway from #000 to #fff each channel is 127.5, rounded
// to 128, which gives #808080. A fraction outside 0 to 1 gives one of the two ends.
Value mix(Arguments a) {
    const uint32_t from = colour(a[0]), to = colour(a[1]);
    const double fraction = std::clamp(a[2].number(), 0.0, 1.0);
    const auto channel = [&](int shift) {
        return static_cast<uint8_t>(std::lround(std::lerp(from >> shift & 0xff, to >> shift & 0xff, fraction)));
    };
    char text[sizeof "#rrggbb"];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(16), channel(8), channel(0));
    return std::string(text);
}

Value cat(Arguments a) {
    std::string text;
    for (const auto& argument : a) text += argument.text();
    return text;
}

struct Function {
    std::string_view name;
    // Evaluator::call() checks these bounds before the call, so a function may index its arguments
    // up to least without a test of its own.
    size_t least, most;
    Value (*call)(Arguments);
};

constexpr size_t kAny = SIZE_MAX;
constexpr Function kFunctions[] = {
    {"min", 1, kAny, [](Arguments a) -> Value { return std::ranges::min(a, {}, &Value::number).number(); }},
    {"max", 1, kAny, [](Arguments a) -> Value { return std::ranges::max(a, {}, &Value::number).number(); }},
    {"abs", 1, 1, [](Arguments a) -> Value { return std::abs(a[0].number()); }},
    {"floor", 1, 1, [](Arguments a) -> Value { return std::floor(a[0].number()); }},
    {"ceil", 1, 1, [](Arguments a) -> Value { return std::ceil(a[0].number()); }},
    {"round", 1, 2, [](Arguments a) -> Value { return roundTo(a[0].number(), a.size() > 1 ? a[1].number() : 1); }},
    {"sqrt", 1, 1, [](Arguments a) -> Value { return std::sqrt(a[0].number()); }},
    {"sin", 1, 1, [](Arguments a) -> Value { return std::sin(radians(a[0])); }},
    {"cos", 1, 1, [](Arguments a) -> Value { return std::cos(radians(a[0])); }},
    {"nice", 1, 1, nice},
    {"pad", 2, 2, pad},
    {"roman", 1, 1, roman},
    {"pick", 2, 2, pick},
    {"noise", 1, kAny, noise},
    {"mix", 3, 3, mix},
    {"cat", 1, kAny, cat},
};

// Weakest first; the order of the names is the grammar, as expression() compares them and adds 1.
// Not lies below Comparison, so "not a == b" negates the comparison. Sign lies below Power, so -2
// ^ 2 is -4.
enum Precedence { Choice, Or, And, Not, Comparison, Sum, Product, Sign, Power };

struct Operator {
    std::string_view symbol;
    Precedence precedence;
    double (*apply)(const Value&, const Value&);
};

using Operand = const Value&;
// Comparisons and logic give 1 or 0. Words such as lt and and can stand in an XML attribute
// without escaping, unlike the usual signs.
constexpr Operator kOperators[] = {
    {"+", Sum, [](Operand a, Operand b) { return a.number() + b.number(); }},
    {"-", Sum, [](Operand a, Operand b) { return a.number() - b.number(); }},
    {"*", Product, [](Operand a, Operand b) { return a.number() * b.number(); }},
    {"/", Product, [](Operand a, Operand b) { return a.number() / b.number(); }},
    {"%", Product, [](Operand a, Operand b) { return std::fmod(a.number(), b.number()); }},
    {"^", Power, [](Operand a, Operand b) { return std::pow(a.number(), b.number()); }},
    {"==", Comparison, [](Operand a, Operand b) -> double { return a == b; }},
    {"!=", Comparison, [](Operand a, Operand b) -> double { return a != b; }},
    {"lt", Comparison, [](Operand a, Operand b) -> double { return a.number() < b.number(); }},
    {"le", Comparison, [](Operand a, Operand b) -> double { return a.number() <= b.number(); }},
    {"gt", Comparison, [](Operand a, Operand b) -> double { return a.number() > b.number(); }},
    {"ge", Comparison, [](Operand a, Operand b) -> double { return a.number() >= b.number(); }},
    {"and", And, [](Operand a, Operand b) -> double { return a.truth() && b.truth(); }},
    {"or", Or, [](Operand a, Operand b) -> double { return a.truth() || b.truth(); }},
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }

/// Works an expression out as it reads it. A branch that is not taken is read with `live` off, for its syntax alone.
class Evaluator {
public:
    // Reads the first token at once. From then on token_ is the one not yet used, and it is empty
    // at the end of the text.
    Evaluator(std::string_view text, const Variables& variables) : rest_(text), variables_(variables) { advance(); }

    Value whole() {
        auto value = expression(Choice, true);
        // Anything left over is a fault, so "1 2" does not quietly give 1.
        if (!token_.empty()) unexpected();
        return value;
    }

private:
    static constexpr int kMaxDepth = 100;

    // Steps to the next token and returns the one before. A token is a word or number, a quoted
    // text with its quotes, == or !=, or else a single character. Tokens are views into the
    // expression, which must outlive them.
    std::string_view advance() {
        rest_ = trim(rest_);
        size_t length = !rest_.empty();
        const auto takeWhile = [&](auto belongs) {
            while (length < rest_.size() && belongs(rest_[length])) ++length;
        };
        const char first = length ? rest_[0] : '\0';
        if (isLetter(first) || isDigit(first) || first == '.') {
            takeWhile([](char c) { return isLetter(c) || isDigit(c) || c == '.'; });
        } else if (first == '\'') {
            takeWhile([](char c) { return c != '\''; });
            // The scan stops at the closing quote or at the end of the text. In the first case the
            // increment takes the quote into the token.
            if (length++ == rest_.size()) throw Fault{"a text is not closed"};
        } else if (rest_.starts_with("==") || rest_.starts_with("!=")) {
            length = 2;
        }
        const auto previous = std::exchange(token_, rest_.substr(0, length));
        rest_.remove_prefix(length);
        return previous;
    }

    // A token that matches is not empty, so advance() returns something and the result is true. A
    // quoted 'not' still has its quotes here and is not taken for the operator.
    bool accept(std::string_view token) { return token_ == token && !advance().empty(); }

    void expect(std::string_view token) {
        if (!accept(token)) unexpected();
    }

    [[noreturn]] void unexpected() const {
        throw Fault{token_.empty() ? "unexpected end" : "unexpected " + inQuotes(token_)};
    }

    // Reads an operand, then every operator that binds at least as tightly as `least`. In 2 + 3 *
    // 4 the right side of + takes in 3 * 4 and the sum is 14.
    Value expression(int least, bool live) {
        if (++depth_ > kMaxDepth) throw Fault{"too deeply nested"};
        auto left = operand(live);
        for (;;) {
            const auto* op = std::ranges::find(kOperators, token_, &Operator::symbol);
            if (op == std::end(kOperators) || op->precedence < least) break;
            advance();
            // When the left side settles "and" or "or", the right side is still read but not
            // worked out, so 0 and 1 / 0 gives 0 without a fault.
            const bool decided = (op->precedence == And && !left.truth()) || (op->precedence == Or && left.truth());
            // The + 1 makes equal operators group from the left: 7 - 2 - 1 is 4. Power passes its
            // own level and groups from the right: 2 ^ 3 ^ 2 is 2 ^ 9, or 512.
            const auto right = expression(op->precedence == Power ? Power : op->precedence + 1, live && !decided);
            if (live) left = op->apply(left, right);
        }
        // A choice is read only where a full expression may stand, such as in parentheses or an
        // argument. Both branches must be read to find where the choice ends, but at most one is
        // live.
        if (least == Choice && accept("?")) {
            const auto yes = expression(Choice, live && left.truth());
            expect(":");
            const auto no = expression(Choice, live && !left.truth());
            left = left.truth() ? yes : no;
        }
        // A fault skips this, which does no harm as evaluate() makes a new Evaluator for each
        // expression.
        --depth_;
        return left;
    }

    Value operand(bool live) {
        if (accept("not")) return !expression(Not, live).truth();
        if (accept("-")) {
            const auto value = expression(Sign, live);
            // A value that is not live may be an empty placeholder, and asking it for a number
            // would throw.
            return live ? -value.number() : value;
        }
        if (accept("(")) {
            auto value = expression(Choice, live);
            expect(")");
            return value;
        }
        if (token_.starts_with('\'')) {
            const auto text = advance();
            // Cuts off the two quotes. There is no escape, so a text cannot hold a single quote
            // itself.
            return std::string(text.substr(1, text.size() - 2));
        }
        if (token_.empty() || !isLetter(token_[0])) {
            const auto number = toNumber(token_);
            if (!number) unexpected();
            advance();
            return *number;
        }
        const auto name = advance();
        // The parenthesis alone tells a function from a variable, so a variable may share the name
        // of a function.
        if (accept("(")) return call(name, live);
        // Names in a branch that is not taken are not looked up, so a condition can guard a
        // variable that may be unknown. Functions are stricter: call() checks their names and
        // argument counts even there.
        if (!live) return {};
        // Variables come first, so one named pi hides the constant.
        if (const auto* value = variables_(name)) return *value;
        if (name == "pi") return std::numbers::pi;
        throw Fault{"unknown variable " + inQuotes(name)};
    }

    Value call(std::string_view name, bool live) {
        const auto* function = std::ranges::find(kFunctions, name, &Function::name);
        if (function == std::end(kFunctions)) throw Fault{"unknown function " + inQuotes(name)};
        std::vector<Value> arguments;
        // At least one argument is read, so empty parentheses are a fault.
        do arguments.push_back(expression(Choice, live));
        while (accept(","));
        expect(")");
        if (arguments.size() < function->least || arguments.size() > function->most)
            throw Fault{"wrong number of arguments for " + inQuotes(name)};
        return live ? function->call(arguments) : Value();
    }

    std::string_view token_, rest_;
    const Variables& variables_;
    int depth_ = 0;
};

}  // namespace

std::string evaluate(std::string_view expression, const Variables& variables, const Place& place) {
    try {
        return Evaluator(expression, variables).whole().text();
    } catch (const Fault& fault) {
        throw Error(place, fault.message + " in ${" + std::string(expression) + "}");
    }
}

std::string interpolate(std::string_view text, const Variables& variables, const Place& place) {
    std::string result;
    // The search goes on behind each expression, so a ${ that appears in a result is copied and
    // not evaluated again.
    for (size_t start; (start = text.find("${")) != text.npos;) {
        result += text.substr(0, start);
        text.remove_prefix(start + 2);
        size_t end = 0;
        // Each quote flips inText, so a brace inside a quoted text does not end the expression:
        // ${cat('}', 1)} gives }1.
        for (bool inText = false; end < text.size() && (inText || text[end] != '}'); ++end) inText ^= text[end] == '\'';
        if (end == text.size()) throw Error(place, "${" + std::string(text) + " is not closed");
        result += evaluate(text.substr(0, end), variables, place);
        text.remove_prefix(end + 1);
    }
    return result += text;
}

// False are the empty text, "false" and whatever reads as zero. A text that is no number compares
// unequal to 0.0, so "no" counts as true.
bool isTrue(std::string_view value) { return !value.empty() && value != "false" && toNumber(value) != 0.0; }

}  // namespace assets
