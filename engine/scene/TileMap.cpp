/*
 * Loads an isometric .tmx map as a node with one child per layer, and draws those layers. Loading
 * reads the XML, gathers the tile sets by their first number, then has each layer turn its tile
 * numbers into finished quads. Drawing merely walks those quads and skips the ones out of sight.
 * The sets last no longer than the load, so a layer holds its own references to the textures.
 * Unusable input is thrown as Damage from wherever it is found, and load() turns that into a log
 * line and null.
 */
#include "engine/scene/TileMap.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <stdexcept>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Xml.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

// Bounds what a file can ask for. Two such measures multiply to 2^28, so columns * rows fits an
// int.
constexpr int kLargestMeasure = 16'384;

// The top bits of a tile's number mirror its picture.
constexpr uint32_t kFlippedX = 1u << 31, kFlippedY = 1u << 30, kFlippedDiagonally = 1u << 29;

/// Why a map cannot be read. It never leaves this file.
struct Damage : std::runtime_error {
    using runtime_error::runtime_error;
};

// A missing attribute reads as empty text. The view points into the element, so it must not
// outlive the document.
std::string_view textOf(const TiXmlElement& element, const char* attribute) {
    const char* text = element.Attribute(attribute);
    return text ? text : "";
}

// By default 0 is refused, which keeps tile + spacing_, the divisor in TileSet::fitting(), above
// zero.
int measureOf(const TiXmlElement& element, const char* attribute, int least = 1) {
    const int number = parseInt(textOf(element, attribute));
    if (number < least || number > kLargestMeasure) throw Damage(concat("bad ", attribute, " of ", element.Value()));
    return number;
}

const TiXmlElement& childOf(const TiXmlNode& parent, const char* name) {
    const TiXmlElement* child = parent.FirstChildElement(name);
    if (!child) throw Damage(concat("no ", name, " element"));
    return *child;
}

/// An image cut into equal tiles, numbered row by row.
class TileSet {
public:
    TileSet(const TiXmlElement& element, std::string_view folder)
        : width_(measureOf(element, "tilewidth")),
          height_(measureOf(element, "tileheight")),
          spacing_(measureOf(element, "spacing", 0)),
          margin_(measureOf(element, "margin", 0)) {
        const std::string_view image = textOf(childOf(element, "image"), "source");
        // The image's path is relative to the map's folder, which already ends in a slash.
        texture_ = textures().load(concat(folder, image));
        if (!texture_) throw Damage(concat("no image ", image));
    }

    Texture* texture() const { return texture_; }

    /// The picture stands on the lower-left corner of its cell's box, so a tall one rises above it.
    Quad quad(uint32_t index, Point corner, Rgba color) const {
        const Size whole = texture_->size();
        const uint32_t columns = fitting(whole.width, width_);
        // An image too small for one whole tile has 0 columns or rows. The product is then 0 and
        // every index throws here, before the division by columns below.
        if (index >= columns * fitting(whole.height, height_)) throw Damage("a tile lies outside its image");
        // With 64 by 32 tiles, margin 1, spacing 2 and 4 columns, index 5 is column 1 of row 1 and
        // starts at texel (1 + 66, 1 + 34) = (67, 35).
        const Point texel(margin_ + index % columns * (width_ + spacing_),
                          margin_ + index / columns * (height_ + spacing_));
        const Size size(width_, height_);
        return Quad::over(
            {corner, size}, color,
            {texel.x / whole.width, texel.y / whole.height, size.width / whole.width, size.height / whole.height});
    }

private:
    // How many whole tiles fit along one side. The last tile has no spacing after it, so one
    // spacing is added before dividing: 264 texels with margin 1, spacing 2 and 64-texel tiles
    // give (264 - 2 + 2) / 66 = 4. The max() turns an image smaller than its margins into 0 tiles.
    uint32_t fitting(float extent, int tile) const {
        return std::max(static_cast<int>(extent) - 2 * margin_ + spacing_, 0) / (tile + spacing_);
    }

    int width_, height_, spacing_, margin_;
    Ref<Texture> texture_;
};

/// By the number of their first tile.
using TileSets = std::map<uint32_t, TileSet, std::greater<>>;

// Moves texture coordinates between the corners and leaves the positions alone. The diagonal
// exchange has to come first, as the TMX format defines it: diagonal and then X makes a quarter
// turn clockwise, while the other order would turn the picture the opposite way.
void mirror(Quad& quad, uint32_t flags) {
    const auto exchange = [](Vertex& a, Vertex& b) {
        std::swap(a.u, b.u);
        std::swap(a.v, b.v);
    };
    if (flags & kFlippedDiagonally) exchange(quad.bottomLeft, quad.topRight);
    if (flags & kFlippedX) {
        exchange(quad.bottomLeft, quad.bottomRight);
        exchange(quad.topLeft, quad.topRight);
    }
    if (flags & kFlippedY) {
        exchange(quad.bottomLeft, quad.topLeft);
        exchange(quad.bottomRight, quad.topRight);
    }
}

std::vector<uint32_t> readTileNumbers(const TiXmlElement& data) {
    if (textOf(data, "encoding") != "csv") throw Damage("the tile data is not CSV");
    constexpr std::string_view kSeparators = ", \t\r\n";
    const std::string_view text = data.GetText() ? data.GetText() : "";
    std::vector<uint32_t> numbers;
    // Separators are skipped in runs, so line breaks and a trailing comma add no tile.
    for (size_t at = text.find_first_not_of(kSeparators); at != text.npos;) {
        // Parsed as 32 unsigned bits because the mirror flags fill the top ones: 2147483649 is
        // tile 1 with kFlippedX. A minus sign or a larger number is an error. In "12x" the 12 is
        // taken, and the next round fails at the x.
        const auto parsed = std::from_chars(text.data() + at, text.data() + text.size(), numbers.emplace_back());
        if (parsed.ec != std::errc()) throw Damage("a tile is not a number");
        at = text.find_first_not_of(kSeparators, parsed.ptr - text.data());
    }
    return numbers;
}

// The comparisons are strict, so a tile that merely touches the box's edge does not count.
bool overlaps(const Quad& tile, const Rect& box) {
    return tile.topRight.x > box.minX() && tile.bottomLeft.x < box.maxX() && tile.topRight.y > box.minY() &&
           tile.bottomLeft.y < box.maxY();
}

// A layer's quads are made once, in the constructor. It keeps no reference to the element, the map
// or the sets.
class TileLayer : public Node {
public:
    TileLayer(const TiXmlElement& element, const TileMap& map, const TileSets& sets) {
        const std::vector<uint32_t> numbers = readTileNumbers(childOf(element, "data"));
        const int columns = static_cast<int>(map.mapSize().width), rows = static_cast<int>(map.mapSize().height);
        // The loop below indexes numbers by row and column without a check, so the count must
        // match exactly.
        if (std::ssize(numbers) != columns * rows) throw Damage("a layer has the wrong number of tiles");

        const float opacity = element.Attribute("opacity") ? parseFloat(textOf(element, "opacity")) : 1;
        // The opacity is baked into the vertex colours: 0.5 becomes lround(127.5) = 128.
        const Rgba color = withAlpha({}, std::lround(std::clamp(opacity, 0.0f, 1.0f) * 255)).premultiplied();
        setVisible(textOf(element, "visible") != "0");
        setContentSize(map.contentSize());

        // From the back of the map to the front, so that tall tiles hide what lies behind them.
        for (int depth = 0; depth < columns + rows - 1; ++depth) {
            // Tiles with the same column + row stand at the same height on the screen, and depth
            // is that sum. The bounds keep both coordinates inside the map: with 3 columns and 2
            // rows, depth 2 visits rows 0 and 1, which are tiles (2, 0) and (1, 1).
            for (int row = std::max(depth - columns + 1, 0); row <= std::min(depth, rows - 1); ++row) {
                const int column = depth - row;
                add(numbers[row * columns + column], map.tileCenter(column, row) - map.tileSize().center(), color,
                    sets);
            }
        }
    }

    void draw() override {
        const std::optional<Rect> sight = renderer().sight();
        for (const Run& run : runs_) {
            const Material material{run.texture, shader()};
            for (const Quad& tile : run.quads) {
                // Without a sight box nothing can be ruled out, so the whole layer is drawn.
                if (!sight || overlaps(tile, *sight)) renderer().drawQuad(material, tile);
            }
        }
    }

private:
    /// Consecutive tiles of one image.
    struct Run {
        Ref<Texture> texture;
        std::vector<Quad> quads;
    };

    void add(uint32_t flaggedNumber, Point corner, Rgba color, const TileSets& sets) {
        const uint32_t number = flaggedNumber & ~(kFlippedX | kFlippedY | kFlippedDiagonally);
        // 0 marks an empty cell.
        if (number == 0) return;
        // The map is sorted downwards, so lower_bound() finds the largest first number that is not
        // above this one. With sets starting at 1 and 101, tile 100 is index 99 of the first and
        // tile 101 is index 0 of the second.
        const auto found = sets.lower_bound(number);
        if (found == sets.end()) throw Damage("a tile belongs to no tile set");
        const auto& [first, set] = *found;
        // A run ends as soon as the image changes, even if that image comes back later. Joining
        // the runs of one image would break the back-to-front order.
        if (runs_.empty() || runs_.back().texture != set.texture()) runs_.push_back({set.texture(), {}});
        mirror(runs_.back().quads.emplace_back(set.quad(number - first, corner, color)), flaggedNumber);
    }

    std::vector<Run> runs_;
};

}  // namespace

// The handler covers the whole body, constructors of sets and layers included. It catches Damage
// alone; any other exception reaches the caller.
TileMap* TileMap::load(std::string_view file) try {
    const std::string path = files().fullPath(file);
    const auto xml = files().read(path);
    if (!xml) throw Damage("no such file");
    TiXmlDocument document;
    if (!parseXml(*xml, document)) throw Damage("it is not well-formed XML");

    const TiXmlElement& root = childOf(document, "map");
    if (textOf(root, "orientation") != "isometric") throw Damage("it is not isometric");
    const auto map = make<TileMap>(measureOf(root, "width"), measureOf(root, "height"),
                                   Size(measureOf(root, "tilewidth"), measureOf(root, "tileheight")));

    // "maps/a.tmx" gives "maps/". Without a slash, npos + 1 wraps to 0 and the folder is empty.
    const std::string folder = path.substr(0, path.rfind('/') + 1);
    TileSets sets;
    // All sets are read before the first layer, which looks its tiles up in them while it is
    // built. When two sets share a first number, the earlier one stays.
    for (auto* set = root.FirstChildElement("tileset"); set; set = set->NextSiblingElement("tileset")) {
        sets.try_emplace(parseInt(textOf(*set, "firstgid")), *set, folder);
    }
    // Going through childOf() makes a map without any layer count as damaged.
    for (auto* element = &childOf(root, "layer"); element; element = element->NextSiblingElement("layer")) {
        const auto layer = make<TileLayer>(*element, *map, sets);
        map->addChild(layer);
        map->layers_.emplace(textOf(*element, "name"), layer);
    }
    return pooled(map);
} catch (const Damage& damage) {
    log::error("Cannot read the tile map ", file, ": ", damage.what());
    return nullptr;
}

// Each column and each row adds half a tile to both sides: 3 columns and 2 rows of 64 by 32 tiles
// make 160 by 80.
TileMap::TileMap(int columns, int rows, Size tileSize) : columns_(columns), rows_(rows), tileSize_(tileSize) {
    setContentSize(tileSize * (static_cast<float>(columns + rows) / 2));
}

// Counts in half tiles from the map's lower-left corner. With 3 columns and 2 rows of 64 by 32
// tiles, (0, 0) gives halves (2, 4) and so (64, 64), half a tile below the top edge at 80. The
// arguments are not checked; a cell outside the grid yields the point where it would lie.
Point TileMap::tileCenter(int column, int row) const {
    const Point halves(rows_ + column - row, columns_ + rows_ - column - row - 1);
    return {halves.x * tileSize_.width / 2, halves.y * tileSize_.height / 2};
}

Node* TileMap::layer(std::string_view name) const {
    const auto found = layers_.find(name);
    return found == layers_.end() ? nullptr : found->second.get();
}

}  // namespace engine
