/*
 * Takes the art sources from pictures to finished files. Building reads the pictures, refuses
 * clashing names, renders each one to PNG, then packs those that name a sheet and puts out the
 * rest as loose files with a list of those to preload. `pictures` and `images` run in parallel:
 * index i means the same picture in both, so neither may be reordered or filtered alone. The
 * preview shares the reading and rendering but skips the name check and the sheets, and lays the
 * pictures out in rows on one page.
 */
#include "Art.h"

#include <algorithm>
#include <array>

#include "ArtOutlines.h"
#include "ArtSheet.h"
#include "ArtSource.h"
#include "Text.h"

namespace assets {
namespace {

constexpr std::array kSheets{"UI", "UI2", "UI3", "UI4", "loading"};

/// Each picture as a PNG file.
std::vector<std::string> render(const Build& build, const std::vector<Picture>& pictures) {
    std::vector<std::string> images(pictures.size());
    // The vector has its full size beforehand and each task writes its own slot, so no lock is
    // needed.
    inParallel(pictures.size(), [&](size_t i) {
        const Picture& picture = pictures[i];
        // The SVG text still carries the width and height attributes, so a change of size alone
        // also changes the key.
        images[i] = build.cached("picture 1 " + picture.svg, [&] {
            try {
                return Bitmap::fromSvg(picture.svg, picture.width, picture.height).png();
            } catch (const std::runtime_error& fault) {
                // The bitmap code knows nothing of source files, so its faults get the picture's
                // place and name here.
                throw Error(picture.place, picture.name + ": " + fault.what());
            }
        });
    });
    return images;
}

/// The game asks for frames and for files by their bare names, so neither kind may have one twice.
void checkNames(const std::vector<Picture>& pictures) {
    std::map<std::string, Place> frames, files;
    for (const Picture& picture : pictures) {
        // An empty sheet name marks a loose file.
        const bool loose = picture.sheet.empty();
        if (!loose && std::find(kSheets.begin(), kSheets.end(), picture.sheet) == kSheets.end())
            throw Error(picture.place, "there is no sheet " + inQuotes(picture.sheet));
        // All sheets share one map, so the same frame name in UI and UI2 is refused, while a frame
        // and a loose file may share a name. When the name is taken, emplace leaves the earlier
        // entry, whose place goes into the message.
        const auto [first, isNew] = (loose ? files : frames).emplace(picture.name, picture.place);
        if (!isNew) throw Error(picture.place, inQuotes(picture.name) + " is already drawn at " + first->second.text());
    }
}

void buildSheet(Build& build, const std::string& name, const std::vector<Picture>& pictures,
                const std::vector<std::string>& images) {
    std::vector<size_t> members;
    // The key lists the members' names and image digests in order, so adding, removing, renaming,
    // reordering or redrawing one packs the sheet anew.
    std::string key = "sheet 2 " + name;
    for (size_t i = 0; i < pictures.size(); ++i) {
        if (pictures[i].sheet != name) continue;
        members.push_back(i);
        key += '\n' + pictures[i].name + digest(images[i]);
    }
    const std::string listAndImage = build.cached(key, [&] {
        std::vector<SheetPicture> frames;
        frames.reserve(members.size());
        // The names are escaped here because packSheet writes them into the list as they come.
        for (size_t i : members) frames.push_back({escapeXml(pictures[i].name), Bitmap::fromPng(images[i])});
        const Sheet sheet = packSheet(name + ".png", frames);
        if (sheet.leftOver) {
            // `leftOver` points into `frames`, which has the order of `members`: its distance from
            // the first frame, looked up in `members`, gives the index in `pictures`.
            const Picture& picture = pictures[members[sheet.leftOver - frames.data()]];
            throw Error(picture.place, "the sheet " + inQuotes(name) + " overflows: no room for " + picture.name);
        }
        // One cache entry holds both results, so the list and the image it describes cannot come
        // from different packings.
        return sheet.list + '\0' + sheet.image.png();
    });
    // The list is XML text and has no NUL, so the first one ends it. Later ones belong to the PNG.
    const size_t listEnd = listAndImage.find('\0');
    const Place source{"the sheet " + name};
    build.output(name + ".plist", listAndImage.substr(0, listEnd), source);
    build.output(name + ".png", listAndImage.substr(listEnd + 1), source);
}

Bitmap filled(int width, int height, uint32_t colour) {
    Bitmap bitmap(width, height);
    std::fill(bitmap.pixels.begin(), bitmap.pixels.end(), colour);
    return bitmap;
}

Bitmap caption(const Picture& picture) {
    constexpr int kWidth = 400, kHeight = 16;
    // "coin.png" is captioned "coin". The baseline at 12 leaves 4 of the 16 rows for descenders,
    // and a name wider than 400 pixels is cut off.
    const std::string outline = letteringOutline(Path(picture.name).stem().string(), {.y = 12, .size = 11});
    return Bitmap::fromSvg("<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(kWidth) + "' height='" +
                               std::to_string(kHeight) + "'><path fill='#9fb4d0' d='" + outline + "'/></svg>",
                           kWidth, kHeight);
}

}  // namespace

void buildArt(Build& build) {
    const std::vector<Picture> pictures = readPictures(build, build.sources("art", ".svg"));
    checkNames(pictures);
    const std::vector<std::string> images = render(build, pictures);
    // The tasks only read `pictures` and `images`, but they share `build`, so its output and cache
    // may be used from several threads at once.
    inParallel(kSheets.size(), [&](size_t i) { buildSheet(build, kSheets[i], pictures, images); });

    std::string preloaded;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Picture& picture = pictures[i];
        if (!picture.sheet.empty()) continue;
        build.output((Path(picture.folder) / picture.name).string(), images[i], picture.place);
        // The preload list has the bare name without the folder. A preload flag on a picture in a
        // sheet has no effect, since those were skipped above.
        if (picture.preload) preloaded += "<string>" + escapeXml(picture.name) + "</string>\n";
    }
    build.output("cacheImage.plist", propertyList("<array>\n" + preloaded + "</array>\n"), {"the preloaded images"});
}

void previewArt(Build& build, const Path& page, const std::vector<Path>& files) {
    constexpr int kGap = 10, kUsualWidth = 1600;
    constexpr uint32_t kNavy = 0xff0a1428, kBehindPicture = 0xff0e1a33;
    const std::vector<Picture> pictures = readPictures(build, files);
    const std::vector<std::string> images = render(build, pictures);

    int width = kUsualWidth;
    // A page at least this wide lets any picture stand alone in a row with a gap on both sides.
    for (const Picture& picture : pictures) width = std::max(width, picture.width + 2 * kGap);
    std::vector<Bitmap> captions;
    std::vector<Box> cells;
    int x = kGap, y = kGap, bottom = kGap;
    for (const Picture& picture : pictures) {
        // The reference holds until the next emplace_back, which is not before the next round. The
        // caption bitmap is 400 wide whatever the name, so its trimmed width is what counts for
        // the cell.
        const Bitmap& name = captions.emplace_back(caption(picture));
        Box cell{x, y, std::max(picture.width, name.trimmed().width), picture.height + name.height};
        // On a page 1600 wide, a cell of 400 at x 1200 would need 1610 with its gap, so it starts
        // a new row at x 10. `bottom` already includes the gap below the tallest cell so far.
        if (x + cell.width + kGap > width) {
            cell.x = kGap;
            cell.y = y = bottom;
        }
        x = cell.x + cell.width + kGap;
        bottom = std::max(bottom, y + cell.height + kGap);
        cells.push_back(cell);
    }

    Bitmap sheet = filled(width, bottom, kNavy);
    for (size_t i = 0; i < pictures.size(); ++i) {
        // The backing shows the picture's full size, including transparent margins.
        sheet.draw(filled(pictures[i].width, pictures[i].height, kBehindPicture), cells[i].x, cells[i].y);
        sheet.draw(Bitmap::fromPng(images[i]), cells[i].x, cells[i].y);
        sheet.draw(captions[i], cells[i].x, cells[i].y + pictures[i].height);
    }
    writeFile(page, sheet.png());
}

}  // namespace assets
