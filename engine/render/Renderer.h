#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace engine {

/// Draws in the order in which it is told to. Vertices are moved into world space as they come in
/// and gathered, so a run of one material is one draw call however many nodes it comes from.
/// Depth only adds perspective: what lies at z = 0 is drawn exactly, and nothing is hidden by z.
class Renderer {
public:
    struct Stats {
        size_t drawCalls = 0;
        size_t textureUploads = 0;
    };

    Renderer();

    /// Makes the window the target and clears it.
    void beginFrame(float time);

    void drawQuads(const Material& material, std::span<const Quad> quads);
    void drawQuad(const Material& material, const Quad& quad) { drawQuads(material, {&quad, 1}); }
    void drawTriangles(const Material& material, std::span<const Vertex> vertices);

    /// The transform from what is being drawn to the world.
    const Matrix& matrix() const { return matrices_.back(); }
    void pushMatrix() { matrices_.push_back(matrices_.back()); }
    void popMatrix();
    void multiply(const Matrix& local);
    void setMatrix(const Matrix& toWorld) { matrices_.back() = toWorld; }
    void translate(Point offset);

    /// The box outside which nothing is drawn, if there is one.
    std::optional<PixelRect> scissor() const { return target_.scissor; }
    void setScissor(std::optional<PixelRect> box);
    /// Where a rectangle of the world falls on the current target.
    PixelRect toPixels(const Rect& world) const;
    /// A box, in the space being drawn, around all that the target shows; none when that space is tilted or flattened.
    std::optional<Rect> sight() const;

    /// Draws `content` only where `shape` draws, and within any enclosing shape. The shape itself is not seen.
    void drawClipped(const std::function<void()>& shape, const std::function<void()>& content);

    /// Draws into `target`, unclipped, until the matching pop, which also restores the matrix. The
    /// target shows `size` from the origin of a space that `placement` puts into the world.
    void pushTarget(RenderTarget& target, Size size, const Matrix& placement = Matrix(1));
    void popTarget();
    /// Fills the current target, within the scissor box.
    void clear(Rgba premultiplied);

    /// Sends what has been gathered to the graphics card.
    void flush();
    /// Also waits until it has been drawn.
    void finish();
    /// What the current target shows.
    Image readPixels();

    /// Running totals, which anybody may reset.
    Stats& stats() { return stats_; }

private:
    /// What drawing does with the stencil buffer, in which each pixel counts the shapes that it is inside.
    enum class Stencil { Obey, AddShape, RemoveShape };

    /// Where drawing goes.
    struct Target {
        unsigned framebuffer = 0;
        Size pixelSize{};
        PixelRect viewport{};
        Rect area{};  ///< the part of the world that the viewport shows
        std::optional<PixelRect> scissor{};
        Matrix placement{1};  ///< from the area's space to the world
        Ref<RenderTarget> offScreen{};
        Stencil stencil = Stencil::Obey;
        int shapes = 0;
    };

    void setTarget(const Target& target);
    void setStencil(Stencil stencil, int shapes);
    /// Room for one more quad, already drawn with `material`.
    Quad& nextQuad(const Material& material);

    std::vector<Matrix> matrices_{Matrix(1)};
    Target target_;
    std::vector<Target> outerTargets_;
    Matrix projection_{1};
    float time_ = 0;

    std::vector<Quad> quads_;
    Ref<Texture> texture_;
    Ref<Shader> shader_;
    BlendFunc blend_;
    bool tinted_ = false;  ///< whether a vertex of the batch is other than opaque white

    Ref<Texture> white_;
    unsigned vertexBuffer_ = 0, indexBuffer_ = 0;
    Stats stats_;
};

/// Needs an open window.
inline Renderer& renderer() { return service<Renderer>(); }

/// Restores the renderer's matrix when it goes out of scope.
class MatrixScope {
public:
    explicit MatrixScope(Renderer& drawing = renderer()) : drawing_(drawing) { drawing_.pushMatrix(); }
    MatrixScope(const MatrixScope&) = delete;
    ~MatrixScope() { drawing_.popMatrix(); }

private:
    Renderer& drawing_;
};

}  // namespace engine
