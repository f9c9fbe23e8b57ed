/*
 * Collects quads in world coordinates and sends them to OpenGL in batches. The draw methods move
 * corners by the current matrix at once, so later matrix changes do not touch queued quads.
 * Target, stencil, scissor and clear do affect them, so each of those methods calls flush() before
 * it changes OpenGL's state. target_ mirrors that state, which lets pushTarget() save it and
 * popTarget() restore it, clipping included.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/Transform.h"
#include "engine/render/View.h"

namespace engine {
namespace {

constexpr size_t kMaxQuads = 16384;  // as many as 16-bit indices reach
constexpr size_t kCornersPerQuad = 4;
/// A quad's two triangles, by its corners.
constexpr size_t kTriangleCorners[] = {0, 1, 2, 2, 1, 3};

/// Flat for everything at z = 0, with the eye above the middle of the area at a 60 degree field of view.
Matrix projectionOf(const Rect& area) {
    Matrix projection = glm::ortho(area.minX(), area.maxX(), area.minY(), area.maxY());
    const float eyeDistance = area.size.height * 0.866f;
    // Makes w = 1 - z / eyeDistance and keeps depth at 0, so nothing is cut off by the near or far
    // plane. For a height of 640 the eye is at about 554: at z = 277, w is 0.5 and things look
    // twice as large, spreading from the middle.
    projection[2] = {0, 0, 0, -1 / eyeDistance};
    return projection;
}

Vertex transformed(const Matrix& toWorld, const Vertex& vertex) {
    // The sums are those of the whole product, in the same order, without the terms that are zero.
    const glm::vec4 world = vertex.z == 0 ? toWorld[0] * vertex.x + toWorld[1] * vertex.y + toWorld[3]
                                          : toWorld * glm::vec4(vertex.x, vertex.y, vertex.z, 1);
    // w is left out here; perspective comes from the projection that flush() hands to the shader.
    return {world.x, world.y, world.z, vertex.color, vertex.u, vertex.v};
}

void pointAttribute(GLuint index, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(index);
    // Bytes are normalised, so a colour of 255 reaches the shader as 1.0. The offset counts from
    // the start of the buffer bound to GL_ARRAY_BUFFER at this moment.
    glVertexAttribPointer(index, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                          reinterpret_cast<void*>(offset));
}

}  // namespace

Renderer::Renderer() {
    // nextQuad() flushes at this count, so adding a quad does not move the others in memory.
    quads_.reserve(kMaxQuads);
    std::vector<uint16_t> indices;
    for (size_t quad = 0; quad < kMaxQuads; ++quad) {
        for (const size_t corner : kTriangleCorners) {
            // The last index is 16383 * 4 + 3 = 65535, the largest that fits; one more quad would
            // wrap round to 0.
            indices.push_back(static_cast<uint16_t>(quad * kCornersPerQuad + corner));
        }
    }
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof indices[0], indices.data(), GL_STATIC_DRAW);
    glDisable(GL_DITHER);
    setTarget({0, view().frameSize(), view().viewport(), {{}, view().designSize()}});
}

void Renderer::beginFrame(float time) {
    time_ = time;
    // Reads the view again, so a new window size takes hold with the next frame. It comes before
    // the clear, which obeys the colour mask and the scissor.
    setTarget({0, view().frameSize(), view().viewport(), {{}, view().designSize()}});
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);  // the stencil is cleared by whoever clips with it
}

void Renderer::setTarget(const Target& target) {
    // Queued quads belong to the old framebuffer and projection.
    flush();
    target_ = target;
    // Quads are in world coordinates; the inverse of the placement brings them into the target's
    // area first.
    projection_ = projectionOf(target.area) * glm::inverse(target.placement);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(target.viewport.x, target.viewport.y, target.viewport.width, target.viewport.height);
    setScissor(target.scissor);
    setStencil(target.stencil, target.shapes);
}

void Renderer::pushTarget(RenderTarget& target, Size size, const Matrix& placement) {
    const Size pixels = target.pixelSize();
    const PixelRect whole{0, 0, int(pixels.width), int(pixels.height)};
    // The copy includes the scissor and the stencil depth, so a clip that is open outside goes on
    // after popTarget().
    outerTargets_.push_back(target_);
    setTarget({target.framebuffer(), pixels, whole, {{}, size}, std::nullopt, placement, &target});
    pushMatrix();
}

void Renderer::popTarget() {
    if (outerTargets_.empty()) return;
    popMatrix();
    // Passes a reference into the stack, so the entry may be removed only afterwards.
    setTarget(outerTargets_.back());
    outerTargets_.pop_back();
}

void Renderer::clear(Rgba color) {
    // Otherwise quads queued before the clear would appear on top of it.
    flush();
    glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::setStencil(Stencil stencil, int shapes) {
    flush();
    target_.stencil = stencil;
    target_.shapes = shapes;
    const bool seen = stencil == Stencil::Obey;
    // While a shape is added or removed, it marks the stencil and leaves the colours alone.
    glColorMask(seen, seen, seen, seen);
    if (seen && shapes == 0) return glDisable(GL_STENCIL_TEST);
    glEnable(GL_STENCIL_TEST);
    // Only pixels at exactly this depth pass. A shape that overlaps itself therefore counts once:
    // its first quad lifts a pixel from 1 to 2, and the next no longer finds 1 there.
    glStencilFunc(GL_EQUAL, shapes, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, seen ? GL_KEEP : stencil == Stencil::AddShape ? GL_INCR : GL_DECR);
}

void Renderer::drawClipped(const std::function<void()>& shape, const std::function<void()>& content) {
    if (target_.stencil != Stencil::Obey) return content();  // a shape is not itself clipped by shapes within it
    const int enclosing = target_.shapes;
    // No flush is needed: at depth 0 the stencil test is off, so queued quads do not look at it.
    if (enclosing == 0) glClear(GL_STENCIL_BUFFER_BIT);
    setStencil(Stencil::AddShape, enclosing);
    shape();
    // Within one enclosing shape, the new shape lifts its pixels from 1 to 2 and the content shows
    // only where there is a 2, inside both.
    setStencil(Stencil::Obey, enclosing + 1);
    content();
    // Lowers the 2s back to 1 for what the enclosing clip still has to draw. The outermost clip
    // skips this, as the next one clears the stencil.
    if (enclosing > 0) {
        setStencil(Stencil::RemoveShape, enclosing + 1);
        const MatrixScope scope;
        // Cancels the inverse placement in the projection, so the quad covers the target's area
        // exactly.
        setMatrix(target_.placement);
        drawQuad({}, Quad::over(target_.area, {}));
    }
    setStencil(Stencil::Obey, enclosing);
}

Quad& Renderer::nextQuad(const Material& material) {
    // One draw call has one texture, shader and blend, so a change of any of them ends the batch.
    // The returned quad must be filled in before the next call, which may flush it.
    if (material.texture != texture_ || material.shader != shader_ || material.blend != blend_ ||
        quads_.size() == kMaxQuads) {
        flush();
        texture_ = material.texture;
        shader_ = material.shader;
        blend_ = material.blend;
    }
    return quads_.emplace_back();
}

void Renderer::drawQuads(const Material& material, std::span<const Quad> quads) {
    constexpr Rgba kOpaqueWhite{};
    const Matrix toWorld = matrix();  // a copy, which the quads written below cannot be feared to change
    for (const Quad& quad : quads) {
        Quad& world = nextQuad(material);
        world.bottomLeft = transformed(toWorld, quad.bottomLeft);
        world.bottomRight = transformed(toWorld, quad.bottomRight);
        world.topLeft = transformed(toWorld, quad.topLeft);
        world.topRight = transformed(toWorld, quad.topRight);
        // Comes after nextQuad(), whose flush resets the flag. One tinted corner is enough to give
        // the whole batch the tinting shader.
        tinted_ = tinted_ || quad.bottomLeft.color != kOpaqueWhite || quad.bottomRight.color != kOpaqueWhite ||
                  quad.topLeft.color != kOpaqueWhite || quad.topRight.color != kOpaqueWhite;
    }
}

void Renderer::drawTriangles(const Material& material, std::span<const Vertex> vertices) {
    // A triangle is a quad with two corners in one place, which lets it share a batch with sprites.
    for (size_t i = 0; i + 2 < vertices.size(); i += 3) {
        // Corners 0, 1, 2 make the triangle; 2, 1, 3 has no area, since 2 and 3 coincide. Spare
        // vertices at the end are ignored: seven make two triangles.
        drawQuad(material, {vertices[i], vertices[i + 1], vertices[i + 2], vertices[i + 2]});
    }
}

void Renderer::multiply(const Matrix& local) {
    Matrix& toWorld = matrices_.back();
    // Flat means that z and w pass through unchanged, as with a move by (10, 20) at scale 2:
    // columns (2, 0, 0, 0), (0, 2, 0, 0), (0, 0, 1, 0) and (10, 20, 0, 1).
    const bool flat = local[0].z == 0 && local[0].w == 0 && local[1].z == 0 && local[1].w == 0 &&
                      local[2] == glm::vec4(0, 0, 1, 0) && local[3].z == 0 && local[3].w == 1;
    if (!flat) {
        toWorld *= local;
        return;
    }
    // A node's own matrix only moves, turns and scales in the plane, which leaves most terms zero.
    toWorld = {toWorld[0] * local[0].x + toWorld[1] * local[0].y, toWorld[0] * local[1].x + toWorld[1] * local[1].y,
               toWorld[2], toWorld[0] * local[3].x + toWorld[1] * local[3].y + toWorld[3]};
}

void Renderer::popMatrix() {
    // The bottom matrix stays, because matrices_.back() needs at least one.
    if (matrices_.size() > 1) matrices_.pop_back();
}

void Renderer::translate(Point offset) { matrices_.back() = glm::translate(matrix(), {offset.x, offset.y, 0}); }

void Renderer::setScissor(std::optional<PixelRect> box) {
    flush();
    target_.scissor = box;
    if (!box) return glDisable(GL_SCISSOR_TEST);
    glEnable(GL_SCISSOR_TEST);
    // OpenGL refuses a negative size and would keep the old box; zero hides everything.
    glScissor(box->x, box->y, std::max(box->width, 0), std::max(box->height, 0));
}

PixelRect Renderer::toPixels(const Rect& world) const {
    const auto pixel = [](float at, float areaStart, float areaLength, int start, int length) {
        constexpr float kFarAway = 1 << 20;
        // With an area 480 wide and a viewport of 960 pixels starting at 10, x = 120 gives 240 and
        // so pixel 250. The limit keeps huge values within what an int can hold.
        const float offset = (at - areaStart) / areaLength * length;
        return start + int(std::lround(std::fmax(-kFarAway, std::fmin(offset, kFarAway))));
    };
    const Rect& area = target_.area;
    const PixelRect& viewport = target_.viewport;
    const auto column = [&](float x) { return pixel(x, area.minX(), area.size.width, viewport.x, viewport.width); };
    const auto row = [&](float y) { return pixel(y, area.minY(), area.size.height, viewport.y, viewport.height); };
    if (world.size.isEmpty()) return {};
    const Matrix toArea = glm::inverse(target_.placement);
    const auto corner = [&](float x, float y) { return toArea * glm::vec4(x, y, 0, 1); };
    const glm::vec4 a = corner(world.minX(), world.minY()), b = corner(world.maxX(), world.minY());
    const glm::vec4 c = corner(world.minX(), world.maxY()), d = corner(world.maxX(), world.maxY());
    // The placement may turn or mirror the rectangle, so any corner can be the outermost. Edges
    // are rounded, not sizes, so neighbours that share an edge leave no gap.
    const auto [left, right] = std::minmax({column(a.x), column(b.x), column(c.x), column(d.x)});
    const auto [bottom, top] = std::minmax({row(a.y), row(b.y), row(c.y), row(d.y)});
    return {left, bottom, right - left, top - bottom};
}

std::optional<Rect> Renderer::sight() const {
    const Matrix toArea = glm::inverse(target_.placement) * matrix();
    // Gives nothing when the content is tilted or lifted out of the plane, or squeezed to no area,
    // which has no inverse.
    if (toArea[0].z != 0 || toArea[1].z != 0 || toArea[3].z != 0 || glm::determinant(toArea) == 0) return {};
    return boxAround(glm::inverse(toArea), target_.area);
}

void Renderer::flush() {
    if (quads_.empty()) return;
    if (shader_ && !texture_) {  // a node's own shader may sample all the same
        // Made on first need and kept; sampling it yields white, which leaves a colour multiplied
        // by it unchanged.
        if (!white_) white_ = make<Texture>(Image(1, 1, Rgba{}));
        texture_ = white_;
    }
    // The untinted shader is chosen only when all corners in the batch are opaque white.
    const Shader& ownOrStandard = shader_     ? *shader_
                                  : !texture_ ? Shader::untextured()
                                  : tinted_   ? Shader::standard()
                                              : Shader::untinted();
    ownOrStandard.use(projection_, time_);
    glBindTexture(GL_TEXTURE_2D, texture_ ? texture_->handle() : 0);
    glEnable(GL_BLEND);
    glBlendFunc(static_cast<GLenum>(blend_.source), static_cast<GLenum>(blend_.destination));

    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    // Uploads just the quads in use; the fixed index buffer serves any number up to kMaxQuads.
    glBufferData(GL_ARRAY_BUFFER, quads_.size() * sizeof(Quad), quads_.data(), GL_STREAM_DRAW);
    pointAttribute(kPositionAttribute, 3, GL_FLOAT, offsetof(Vertex, x));
    pointAttribute(kColorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    pointAttribute(kTexCoordAttribute, 2, GL_FLOAT, offsetof(Vertex, u));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads_.size() * std::size(kTriangleCorners)), GL_UNSIGNED_SHORT,
                   nullptr);

    ++stats_.drawCalls;
    quads_.clear();
    // Forgotten so that the next quad with a texture or shader counts as a change and sets them
    // again. The blend stays, as it is compared by value.
    texture_ = nullptr;
    shader_ = nullptr;
    tinted_ = false;
}

void Renderer::finish() {
    flush();
    glFinish();
}

Image Renderer::readPixels() {
    // Quads still waiting would be missing from the picture. The read takes the current target,
    // which may be an off-screen one.
    flush();
    Image image(int(target_.pixelSize.width), int(target_.pixelSize.height));
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // OpenGL delivers the bottom row first, while an Image starts at the top.
    image.flipVertically();
    return image;
}

}  // namespace engine
