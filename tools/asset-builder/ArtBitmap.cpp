/*
 * Draws, decodes and encodes bitmaps through cairo and librsvg. A bitmap's own pixels are wrapped
 * in a short-lived cairo surface, so drawing lands directly in its vector and nothing has to be
 * copied back. Decoding starts from a transparent bitmap and paints into it, and encoding streams
 * the wrapped pixels into a string. Faults that the libraries report while decoding or encoding
 * are thrown as `std::runtime_error`.
 */
#include "ArtBitmap.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace assets {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// The surface borrows the pixels: the bitmap must outlive it and must not be resized meanwhile.
// Cairo takes a mutable pointer even for a surface that is only read, hence the const_cast. Rows
// of 32-bit pixels already meet cairo's alignment, so the stride is the width times four.
Surface surfaceOf(const Bitmap& bitmap) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(bitmap.pixels.data()));
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height,
                                                bitmap.width * static_cast<int>(sizeof(uint32_t))),
            cairo_surface_destroy};
}

// The surface handle is dropped on return, but the cairo context keeps its own reference, so the
// surface lives as long as the canvas.
Canvas canvasOn(Bitmap& bitmap) { return {cairo_create(surfaceOf(bitmap).get()), cairo_destroy}; }

// Cairo blends over what is there by default. On a new, transparent bitmap that amounts to a copy.
void paint(Bitmap& target, const Surface& source, int x, int y) {
    const Canvas canvas = canvasOn(target);
    cairo_set_source_surface(canvas.get(), source.get(), x, y);
    cairo_paint(canvas.get());
}

void check(cairo_status_t status) {
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
}

}  // namespace

Bitmap Bitmap::fromSvg(std::string_view svg, int width, int height) {
    Bitmap bitmap(width, height);
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    // A document that failed to parse is null and has already set `error`, so rendering is not
    // tried. The canvas is a temporary and is gone before the bitmap is returned.
    if (document && rsvg_handle_render_document(document.get(), canvasOn(bitmap).get(), &viewport, &error))
        return bitmap;
    // The message is copied because clearing the error frees it.
    const std::string reason = error ? error->message : "it cannot be drawn";
    g_clear_error(&error);
    throw std::runtime_error(reason);
}

Bitmap Bitmap::fromPng(std::string_view png) {
    // Each call takes its bytes off the front of the caller's view. A truncated file ends in a
    // read error instead of a read past the end.
    const auto read = [](void* source, unsigned char* out, unsigned length) {
        auto& rest = *static_cast<std::string_view*>(source);
        if (rest.size() < length) return CAIRO_STATUS_READ_ERROR;
        rest.remove_prefix(rest.copy(reinterpret_cast<char*>(out), length));
        return CAIRO_STATUS_SUCCESS;
    };
    const Surface image(cairo_image_surface_create_from_png_stream(read, &png), cairo_surface_destroy);
    // Cairo returns a surface in an error state rather than null, so the status has to be checked
    // before the size is used.
    check(cairo_surface_status(image.get()));
    Bitmap bitmap(cairo_image_surface_get_width(image.get()), cairo_image_surface_get_height(image.get()));
    // The decoded surface may have another pixel format, such as one without alpha. Painting
    // converts it to ARGB.
    paint(bitmap, image, 0, 0);
    return bitmap;
}

std::string Bitmap::png() const {
    const auto append = [](void* target, const unsigned char* bytes, unsigned length) {
        static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(bytes), length);
        return CAIRO_STATUS_SUCCESS;
    };
    std::string bytes;
    check(cairo_surface_write_to_png_stream(surfaceOf(*this).get(), append, &bytes));
    return bytes;
}

Box Bitmap::trimmed() const {
    // `right` and `bottom` are exclusive, so `right` stays 0 only if no pixel was found.
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (at(x, y) == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    if (right == 0) return {0, 0, 1, 1};
    // In a bitmap 10 wide with columns 3 to 5 drawn, left 3 and right 6 become left 2 and width 5.
    // At the bitmap's edge there is no extra pixel to take.
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    return {left, top, std::min(right + 1, width) - left, std::min(bottom + 1, height) - top};
}

void Bitmap::draw(const Bitmap& other, int x, int y) { paint(*this, surfaceOf(other), x, y); }

}  // namespace assets
