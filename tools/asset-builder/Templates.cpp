/*
 * Expands sources written with t: elements into plain XML. The constructor puts the shared
 * definitions into a global scope; each expand() then walks one source with a fresh Expansion, in
 * a scope inside the global one. The walk is recursive: children() handles conditions and hands
 * other content to node(), which picks the step for an element, and most steps return to
 * children() with a narrower scope. Scopes and rows only point into the source trees, so those
 * must outlive the walk.
 */
#include "Templates.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "Expression.h"
#include "Text.h"

namespace assets {

/// The names that one element brings in. A template's scope lies inside its caller's.
struct Scope {
    const Scope* outer = nullptr;
    const Scope* lastResort = nullptr;  ///< lets what stands in for t:body see the template's names after its own
    const Element* call = nullptr;      ///< the call whose content stands in for t:body here
    const Scope* caller = nullptr;
    std::map<std::string, std::string, std::less<>> variables = {};
    // Both hold pointers to elements in the source trees. As they are separate maps, a template
    // and a set of rows may share a name.
    std::map<std::string, const Element*, std::less<>> templates = {}, rows = {};

    template <class Map>
    const typename Map::mapped_type* find(Map Scope::*names, std::string_view name) const {
        for (const auto* scope = this; scope; scope = scope->outer)
            if (const auto found = (scope->*names).find(name); found != (scope->*names).end()) return &found->second;
        for (const auto* scope = this; scope; scope = scope->outer)
            if (scope->lastResort) return scope->lastResort->find(names, name);
        return nullptr;
    }

    // The call and its caller are handed on, so a t:body deep inside a t:if or t:for of a template
    // still finds its content. The last resort need not be, as find() meets it on the way out.
    Scope inner() const { return {.outer = this, .call = call, .caller = caller}; }

    // The function refers to this scope and must not outlive it.
    Variables lookup() const {
        return [this](std::string_view name) { return find(&Scope::variables, name); };
    }

    std::string fill(std::string_view text, const Place& place) const { return interpolate(text, lookup(), place); }
    std::string attribute(const Element& element, std::string_view name) const {
        return fill(element.require(name), element.place);
    }
    /// An attribute that is an expression even without ${…}.
    std::string formula(const Element& element, std::string_view name) const {
        const auto text = trim(element.require(name));
        // True only if the first closing brace is the last character. "${a}+${b}" is not wrapped:
        // it is filled to, say, "2+3" and then evaluated to 5. A wrapped text is finished once
        // filled, and its value must not be evaluated a second time.
        const bool isWrapped = text.starts_with("${") && text.find('}') == text.size() - 1;
        return isWrapped ? fill(text, element.place) : evaluate(fill(text, element.place), lookup(), element.place);
    }

    /// Takes in the templates and named rows among the children, which may be used before they are written.
    void declare(const Element& parent) {
        for (const auto& child : parent.children) {
            const bool isTemplate = child.name == "t:define";
            if (!isTemplate && !(child.name == "t:rows" && child.find("name"))) continue;
            const auto [first, isNew] = (isTemplate ? templates : rows).emplace(child.require("name"), &child);
            if (!isNew) child.fail(inQuotes(first->first) + " is also defined at " + first->second->place.text());
        }
    }
};

namespace {

constexpr std::string_view kPrefix = "t:";
constexpr int kMaxCallDepth = 64;
constexpr long kMaxSteps = 2'000'000;

void allowAttributes(const Element& element, std::initializer_list<std::string_view> allowed) {
    for (const auto& [name, value] : element.attributes)
        if (std::ranges::find(allowed, name) == allowed.end())
            element.fail("<" + element.name + "> has no attribute " + inQuotes(name));
}

bool isXmlName(std::string_view name) {
    const auto belongs = [](unsigned char c) {
        // Passed as unsigned char, because std::isalnum is undefined for negative values, which
        // bytes beyond ASCII can have as plain char.
        return std::isalnum(c) || c == '_' || c == '-' || c == '.' || c == ':';
    };
    return !name.empty() && (std::isalpha(static_cast<unsigned char>(name[0])) || name[0] == '_') &&
           std::ranges::all_of(name, belongs);
}

struct Row {
    Place place;
    // Views into the text of the t:rows element, not copies.
    std::vector<std::string_view> cells;
};

/// The header and the rows of a t:rows element.
std::vector<Row> readRows(const Element& element) {
    std::vector<Row> rows;
    for (const auto& run : element.children) {
        if (!run.isText()) run.fail("<t:rows> holds only text");
        Place place = run.place;
        // The first line that is not blank is the header, and each later one must have as many
        // cells. Blank lines are skipped but still counted, so that places stay right.
        for (const auto line : split(run.text, '\n')) {
            if (!trim(line).empty()) {
                auto& row = rows.emplace_back(Row{place, split(line, '|')});
                for (auto& cell : row.cells) cell = trim(cell);
                if (row.cells.size() != rows[0].cells.size())
                    throw Error(place, "the row has " + std::to_string(row.cells.size()) + " cells and its header " +
                                           std::to_string(rows[0].cells.size()));
            }
            ++place.line;
        }
    }
    if (rows.empty()) element.fail("<t:rows> has no header");
    return rows;
}

/// The expansion of one source. Each step appends what it makes to the children of `out`.
class Expansion {
public:
    // Takes the scope by value, so what a t:set changes lasts only to the end of this parent. One
    // inside a t:if is not seen after it.
    void children(const Element& parent, Scope scope, Element& out) {
        count(parent);
        // Done before the loop, so that a template can be called above its definition.
        scope.declare(parent);
        std::optional<bool> lastTest;
        for (const auto& child : parent.children) {
            // The test is kept for one child only. Anything between the two, text included, clears
            // it, and the t:else is then refused.
            const auto test = std::exchange(lastTest, std::nullopt);
            if (child.name == "t:if") {
                allowAttributes(child, {"test"});
                lastTest = isTrue(scope.formula(child, "test"));
                if (*lastTest) children(child, scope.inner(), out);
            } else if (child.name == "t:else") {
                allowAttributes(child, {});
                if (!test) child.fail("<t:else> must follow </t:if>");
                if (!*test) children(child, scope.inner(), out);
            } else if (child.name == "t:rows") {
                // Rows are data and make no output here. Only directly inside a t:each may they go
                // without a name, since nothing else could find them.
                if (parent.name != "t:each") child.require("name");
            } else if (child.name != "t:define") {
                node(child, scope, out);
            }
        }
    }

    void node(const Element& source, Scope& scope, Element& out) {
        if (source.isText()) return text(source, scope, out);
        if (!source.name.starts_with(kPrefix) || source.name == "t:element") return element(source, scope, out);
        if (source.name == "t:set") return set(source, scope);
        if (source.name == "t:for") return loop(source, scope, out);
        if (source.name == "t:each") return each(source, scope, out);
        if (source.name == "t:body") return body(source, scope, out);
        // What is left with the prefix is taken for a template, so one named after a built-in
        // step, such as "for", cannot be called.
        call(source, scope, out);
    }

    static void set(const Element& source, Scope& scope) {
        allowAttributes(source, {"name", "value"});
        // Worked out before the variable is touched, so a value may use the old one: with n at 2,
        // "${n + 1}" gives 3. If it fails, the scope is left as it was.
        auto value = scope.attribute(source, "value");
        scope.variables[scope.attribute(source, "name")] = std::move(value);
    }

private:
    // Called once for each run of children(), so even loops that make no output count towards the
    // limit.
    void count(const Element& source) {
        if (++steps_ > kMaxSteps) source.fail("the expansion does not end");
    }

    // Inside a call, whatever is made gets the place of the outermost call, so later faults point
    // to where the template was used.
    const Place& placeOf(const Element& source) const { return origin_ ? *origin_ : source.place; }

    void text(const Element& source, const Scope& scope, Element& out) {
        // Text that follows text is joined to it, so the turns of a loop that make only text leave
        // a single run.
        if (out.children.empty() || !out.children.back().isText()) out.children.emplace_back().place = placeOf(source);
        out.children.back().text += scope.fill(source.text, source.place);
    }

    void element(const Element& source, const Scope& scope, Element& out) {
        const bool isComputed = source.name == "t:element";
        Element made;
        made.name = isComputed ? scope.attribute(source, "name") : source.name;
        made.place = placeOf(source);
        if (isComputed && !isXmlName(made.name)) source.fail(inQuotes(made.name) + " is no name for an element");
        // On a t:element the "name" attribute gives the element's name and is not copied; the
        // others are.
        for (const auto& [name, value] : source.attributes)
            if (!isComputed || name != "name") made.attributes.emplace_back(name, scope.fill(value, source.place));
        children(source, scope.inner(), made);
        // Waits until the children are complete, because a run may be blank at first and gain text
        // from a later step.
        std::erase_if(made.children, [](const Element& child) { return child.isText() && trim(child.text).empty(); });
        out.children.push_back(std::move(made));
    }

    void loop(const Element& source, const Scope& scope, Element& out) {
        allowAttributes(source, {"name", "from", "to", "step"});
        const auto number = [&](std::string_view name) {
            const auto value = scope.formula(source, name);
            if (const auto parsed = toNumber(value)) return *parsed;
            source.fail(inQuotes(name) + " must be a number, not " + inQuotes(value));
        };
        const double from = number("from"), to = number("to"), step = source.find("step") ? number("step") : 1;
        if (step == 0) source.fail("the step is zero");
        constexpr double kSlack = 1e-9;  // so that steps of 0.1 reach their end
        // From 0 to 0.3 by 0.1 the division gives slightly less than 3; the slack lifts it over 3,
        // and the loop makes four turns. With a negative step it counts down. If the end lies
        // behind the start, `last` is negative and there is no turn.
        const double last = (to - from) / step + kSlack;
        if (last > kMaxSteps) source.fail("the expansion does not end");
        for (int index = 0; index <= last; ++index) {
            auto turn = scope.inner();
            // Multiplying instead of adding the step each time keeps rounding errors from piling
            // up.
            turn.variables[source.require("name")] = toText(from + index * step);
            children(source, std::move(turn), out);
        }
    }

    void each(const Element& source, const Scope& scope, Element& out) {
        allowAttributes(source, {"rows"});
        const auto rows = readRows(rowsOf(source, scope));
        const auto& header = rows[0].cells;
        for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
            auto turn = scope.inner();
            for (size_t column = 0; column < header.size(); ++column) {
                // Cells are filled from left to right in the row's own scope, so a cell can use
                // the columns before it.
                auto value = turn.fill(row->cells[column], row->place);
                if (!turn.variables.emplace(header[column], std::move(value)).second)
                    throw Error(rows[0].place, "two columns are named " + inQuotes(header[column]));
            }
            try {
                children(source, std::move(turn), out);
            } catch (const Error& error) {
                throw Error(error.what() + ("\n" + row->place.text()) + ": note: for this row");
            }
        }
    }

    // A "rows" attribute is looked up by name through the scopes; otherwise exactly one t:rows
    // must stand directly inside.
    static const Element& rowsOf(const Element& each, const Scope& scope) {
        if (each.find("rows")) {
            const auto name = scope.attribute(each, "rows");
            if (const auto* rows = scope.find(&Scope::rows, name)) return **rows;
            each.fail("unknown rows " + inQuotes(name));
        }
        if (std::ranges::count(each.children, "t:rows", &Element::name) != 1) each.fail("<t:each> needs one <t:rows>");
        return *std::ranges::find(each.children, "t:rows", &Element::name);
    }

    void call(const Element& source, const Scope& scope, Element& out) {
        const auto* found = scope.find(&Scope::templates, std::string_view(source.name).substr(kPrefix.size()));
        if (!found) source.fail("unknown template <" + source.name + ">");
        if (callDepth_ == kMaxCallDepth) source.fail("<" + source.name + "> calls itself without end");
        const Element& definition = **found;

        // The template's scope lies inside the caller's, so its content also sees the variables
        // that are in force at the call. `call` and `caller` are set together, which body() relies
        // on.
        Scope inside{.outer = &scope, .call = &source, .caller = &scope};
        for (const auto& [name, value] : source.attributes) {
            if (!definition.find(name)) source.fail("<" + source.name + "> has no parameter " + inQuotes(name));
            // Arguments are filled in the caller's scope, but the defaults further down in the
            // template's, so a default can use the arguments and the defaults before it. "name" is
            // skipped there, as it is the template's own.
            inside.variables[name] = scope.fill(value, source.place);
        }
        // In a nested call placeOf() gives the origin already set, so the outermost one stays. On
        // a fault neither this nor the depth is put back, so an Expansion that has thrown must not
        // be used again.
        const auto* outerOrigin = std::exchange(origin_, &placeOf(source));
        const int depth = callDepth_++;
        try {
            for (const auto& [name, value] : definition.attributes)
                if (name != "name" && !source.find(name))
                    inside.variables.emplace(name, inside.fill(value, definition.place));
            children(definition, std::move(inside), out);
        } catch (const Error& error) {
            // The depth is still at its limit here because a fault does not lower it. The inner
            // calls pass the error on, and only the outermost, at depth 0, adds its note.
            if (callDepth_ == kMaxCallDepth && depth > 0) throw;  // one note is enough for a runaway
            throw Error(error.what() + ("\n" + source.place.text()) + ": note: in this <" + source.name + ">");
        }
        --callDepth_;
        origin_ = outerOrigin;
    }

    void body(const Element& source, const Scope& scope, Element& out) {
        if (!scope.call) source.fail("<t:body> belongs in a <t:define>");
        // The content belongs to the caller and is expanded in its scope. A t:body within that
        // content thus means the content of the caller's own call, not this one again.
        auto atCall = scope.caller->inner();
        atCall.lastResort = &scope;
        // If the caller is not itself in a template, the content was written in the source and
        // keeps its own places. Otherwise the outermost call remains the origin.
        const auto* outerOrigin = std::exchange(origin_, atCall.call ? origin_ : nullptr);
        children(*scope.call, std::move(atCall), out);
        origin_ = outerOrigin;
    }

    const Place* origin_ = nullptr;  ///< the outermost call under way
    int callDepth_ = 0;
    long steps_ = 0;
};

}  // namespace

Templates::Templates(std::vector<Element> shared) : shared_(std::move(shared)), globals_(std::make_unique<Scope>()) {
    std::vector<const Element*> waiting;
    std::map<std::string, Place> names;
    for (const auto& document : shared_) {
        // The scope points into the elements of `shared_`, which must not be changed or
        // reallocated from here on.
        globals_->declare(document);
        for (const auto& child : document.children) {
            if (child.name == "t:set") {
                if (const auto [first, isNew] = names.emplace(child.require("name"), child.place); !isNew)
                    child.fail(inQuotes(first->first) + " is also set at " + first->second.text());
                waiting.push_back(&child);
            } else if (child.name == "t:define" || child.name == "t:rows") {
                child.require("name");
            } else if (child.name != "defs") {
                child.fail("a shared file holds only <t:set>, <t:define>, <t:rows> and <defs>");
            }
        }
    }
    // A value may use one that is set later, so those that fail are tried again while any succeeds.
    const auto tryToSet = [&](const Element* source) {
        try {
            Expansion::set(*source, *globals_);
            return true;
        } catch (const Error&) {
            return false;
        }
    };
    while (std::erase_if(waiting, tryToSet) > 0) continue;
    // Tries the first one left once more, this time letting its error out to be reported.
    if (!waiting.empty()) Expansion::set(*waiting.front(), *globals_);
}

// Defined here because deleting a Scope through std::unique_ptr needs its full definition.
Templates::~Templates() = default;

Element Templates::expand(const Element& root) const {
    Element document;
    // What the source sets goes into this scope, so the shared one stays unchanged from one source
    // to the next.
    auto scope = globals_->inner();
    Expansion().node(root, scope, document);
    // The root may be a call or a loop, which can make nothing, text or several elements; just one
    // element is accepted.
    if (document.children.size() != 1 || document.children[0].isText())
        root.fail("a source must make one root element");
    return std::move(document.children[0]);
}

}  // namespace assets
