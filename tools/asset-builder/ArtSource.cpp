/*
 * Compiles art files into pictures whose SVG needs nothing from outside. Shared definitions are
 * read first, then each file is expanded and compiled on its own, in parallel and through the
 * cache. A picture element becomes an svg element: the definitions it refers to are copied in, and
 * icons and lettering are replaced by paths. The cache holds bytes, so pictures are flattened for
 * it and rebuilt afterwards, in the order of the files given.
 */
#include "ArtSource.h"

#include "ArtOutlines.h"
#include "ArtSheet.h"
#include "Text.h"

namespace assets {
namespace {

/// Gradients, filters and the like, by id.
using Definitions = std::map<std::string, Element>;

// Looks only in <defs> directly below the root, and takes their direct children. An id that occurs
// twice is an error, even if both definitions are alike.
Definitions definitionsIn(const Element& root) {
    Definitions found;
    for (const Element& group : root.children) {
        if (group.name != "defs") continue;
        for (const Element& definition : group.children) {
            const auto [first, isNew] = found.emplace(definition.require("id"), definition);
            if (!isNew)
                definition.fail(inQuotes(first->first) + " is already defined at " + first->second.place.text());
        }
    }
    return found;
}

Definitions sharedDefinitions(const Build& build) {
    Element all;
    for (const Path& file : build.sources("shared", ".xml")) {
        // Collecting the children of all shared files below one root lets definitionsIn find an id
        // that two files define.
        for (Element& child : build.expand(file).children) all.children.push_back(std::move(child));
    }
    return definitionsIn(all);
}

// The share of the text's width that lies left of x, as Lettering expects it.
double anchorOf(const Element& lettering) {
    const std::string anchor = lettering.get("anchor", "start");
    if (anchor == "start") return 0;
    if (anchor == "middle") return 0.5;
    if (anchor == "end") return 1;
    lettering.fail("the anchor must be start, middle or end");
}

std::string outlineOf(const Element& element) try {
    const double x = element.number("x", 0), y = element.number("y", 0), size = element.number("size");
    if (element.name == "icon") return iconOutline(element.require("name"), x, y, size);
    return letteringOutline(trim(element.innerText()), {x, y, size, element.get("bold") == "true", anchorOf(element),
                                                        element.number("spacing", 0)});
} catch (const Error&) {
    // An Error passes unchanged. Other exceptions, such as a missing icon or letter, know no place
    // in the sources and get this element's.
    throw;
} catch (const std::exception& fault) {
    element.fail(fault.what());
}

void turnIntoPaths(Element& element) {
    if (element.name == "text") element.fail("use <lettering>: <text> depends on the machine's fonts");
    if (element.name == "icon" || element.name == "lettering") {
        // The outline is worked out from the attributes and text that the next lines remove, so it
        // must come first. What remains, such as a fill or an id, then applies to the path.
        element.set("d", outlineOf(element));
        for (const char* own : {"name", "x", "y", "size", "bold", "anchor", "spacing"}) element.remove(own);
        element.name = "path";
        element.children.clear();
    }
    for (Element& child : element.children) turnIntoPaths(child);
}

/// The ids that some elements define, and those that they refer to.
struct Links {
    // The pointers refer to elements owned elsewhere, which must neither move nor die while the
    // links are in use.
    std::map<std::string, const Element*> defined;
    std::vector<std::pair<std::string, const Element*>> used;

    void add(const Element& element) {
        constexpr std::string_view kUrl = "url(#";
        for (const auto& [name, value] : element.attributes) {
            if (name == "id") define(value, element);
            // Matches both `href` and `xlink:href`. Values without a leading # do not refer to an
            // id in this document and are ignored.
            if (name.ends_with("href") && value.starts_with('#')) used.emplace_back(value.substr(1), &element);
            // A value may hold several references: "url(#a) url(#b)" yields a and b, as the search
            // goes on behind each match.
            for (size_t at = 0; (at = value.find(kUrl, at)) != std::string::npos;) {
                at += kUrl.size();
                used.emplace_back(value.substr(at, value.find(')', at) - at), &element);
            }
        }
        for (const Element& child : element.children) add(child);
    }

    /// A template that is used twice may well repeat a definition.
    void define(const std::string& id, const Element& element) {
        const Element* first = defined.emplace(id, &element).first->second;
        // Comparing the XML accepts exact repeats and refuses an id with two meanings. The text is
        // only made when an id comes up again.
        if (first != &element && toXml(*first) != toXml(element))
            element.fail(inQuotes(id) + " is defined otherwise at " + first->place.text());
    }
};

// Returns a <defs> with the known definitions that the picture needs, directly or through other
// definitions. What the picture defines itself is not added.
Element definitionsUsedBy(const Element& picture, const Definitions& known) {
    Element defs;
    defs.name = "defs";
    Links links;
    links.add(picture);
    // add() appends to `used` during the loop, so definitions that refer to others are followed
    // until nothing new turns up. That growth would invalidate iterators and references, hence the
    // index and the copied pair.
    for (size_t i = 0; i < links.used.size(); ++i) {
        const auto [id, user] = links.used[i];
        // Skips ids that the picture defines itself, which thus win over known ones, and ids
        // already fetched. The latter also ends the loop when two definitions refer to each other.
        if (links.defined.contains(id)) continue;
        const auto definition = known.find(id);
        if (definition == known.end()) user->fail("nothing has the id " + inQuotes(id));
        // Links the element in `known`, which stays put, and not the copy in `defs`, which moves
        // when the list grows.
        links.add(definition->second);
        defs.children.push_back(definition->second);
    }
    return defs;
}

int sideOf(const Element& picture, const char* attribute) {
    const double side = picture.number(attribute);
    // 0, 12.5 and 2049 are all refused. The upper limit is that of a whole sheet and applies to
    // loose pictures as well.
    if (side < 1 || side > kLargestSheet || side != static_cast<int>(side))
        picture.fail(std::string(attribute) + " must be a whole number from 1 to " + std::to_string(kLargestSheet));
    return static_cast<int>(side);
}

Picture toPicture(Element element, const Element& art, const Definitions& known) {
    // Sheet and folder are taken together from one element, so a picture that names a folder does
    // not also inherit the sheet of <art>.
    const Element& home = element.find("sheet") || element.find("folder") ? element : art;
    // The two sides are equal when both a sheet and a folder are given, or neither is.
    if (home.get("sheet").empty() == !home.find("folder")) element.fail("a picture needs either a sheet or a folder");
    Picture picture{.name = element.require("name") + ".png",
                    .sheet = home.get("sheet"),
                    .folder = home.get("folder"),
                    .preload = element.get("preload", art.get("preload")) == "true",
                    .width = sideOf(element, "width"),
                    .height = sideOf(element, "height"),
                    .svg = {},
                    .place = element.place};

    // The definitions go in before turnIntoPaths runs, so that icons and lettering inside them are
    // converted too.
    element.children.push_back(definitionsUsedBy(element, known));
    // These were read into `picture` above and mean nothing in SVG. Width and height stay, as they
    // give the svg element its size.
    for (const char* own : {"name", "sheet", "folder", "preload"}) element.remove(own);
    element.name = "svg";
    element.set("xmlns", "http://www.w3.org/2000/svg");
    element.set("xmlns:xlink", "http://www.w3.org/1999/xlink");
    turnIntoPaths(element);
    picture.svg = toXml(element);
    return picture;
}

// In the cache, a file's pictures are their fields in order, each ended by a NUL.
constexpr size_t kFields = 9;

// The order here must match the one in restore(), and kFields must match the count. No field may
// contain a NUL.
std::string store(const Picture& picture) {
    const std::string fields[kFields] = {picture.name,
                                         picture.sheet,
                                         picture.folder,
                                         picture.preload ? "1" : "",
                                         std::to_string(picture.width),
                                         std::to_string(picture.height),
                                         picture.svg,
                                         picture.place.file,
                                         std::to_string(picture.place.line)};
    std::string bytes;
    for (const std::string& field : fields) bytes.append(field).push_back('\0');
    return bytes;
}

void restore(std::string_view bytes, std::vector<Picture>& pictures) {
    const auto fields = split(bytes, '\0');
    // With the empty piece after the last NUL, two pictures make 19 pieces. Rounds start at 0 and
    // 9, and at 18 the test 27 < 19 ends the loop, so that piece never starts a picture.
    for (size_t at = 0; at + kFields < fields.size();) {
        const auto text = [&] { return std::string(fields[at++]); };
        const auto number = [&] { return std::stoi(text()); };
        // Each call takes the next field. Braces guarantee evaluation from left to right, which a
        // call in parentheses would not.
        pictures.push_back({text(), text(), text(), !text().empty(), number(), number(), text(), {text(), number()}});
    }
}

std::string compile(Element art, const Definitions& shared) {
    if (art.name != "art") art.fail("the root element must be <art>");
    Definitions known = definitionsIn(art);
    // insert leaves existing ids alone, so a file's own definition takes precedence over a shared
    // one with the same id.
    known.insert(shared.begin(), shared.end());
    std::string bytes;
    for (Element& child : art.children) {
        // The child is moved out while `art` is passed along. That works because toPicture reads
        // only the attributes of `art`, not its children.
        if (child.name == "picture")
            bytes += store(toPicture(std::move(child), art, known));
        else if (child.name != "defs")
            child.fail("only <defs> and <picture> belong in <art>");
    }
    return bytes;
}

}  // namespace

std::vector<Picture> readPictures(const Build& build, const std::vector<Path>& files) {
    const Definitions shared = sharedDefinitions(build);
    std::vector<std::string> compiled(files.size());
    // `shared` is complete before the tasks start and is only read by them, and each task fills
    // its own slot.
    inParallel(files.size(), [&](size_t i) {
        compiled[i] = build.cached("art file " + files[i].string() + build.fingerprint(files[i]),
                                   [&] { return compile(build.expand(files[i]), shared); });
    });
    std::vector<Picture> pictures;
    // Fresh results are restored from bytes just like cached ones, so both give the same pictures.
    // Doing it after the parallel step keeps their order independent of which task ends first.
    for (const std::string& bytes : compiled) restore(bytes, pictures);
    return pictures;
}

}  // namespace assets
