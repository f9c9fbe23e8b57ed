#pragma once

#include <glm/mat4x4.hpp>

#include "engine/core/Object.h"
#include "engine/core/Strings.h"

namespace engine {

using Matrix = glm::mat4;

/// Where every program reads the parts of a vertex, and where the renderer hands them over.
enum VertexAttribute : unsigned { kPositionAttribute = 0, kColorAttribute = 1, kTexCoordAttribute = 2 };

/// A fragment shader linked to the engine's one vertex shader. That reads "a_position", "a_color"
/// and "a_texCoord" and passes on "v_fragmentColor" and "v_texCoord". A fragment shader may declare
/// a sampler of any name, and the floats "u_time", "u_sinTime", "u_cosTime" and "u_random".
class Shader : public Object {
public:
    /// Null, with the compiler's message in the log, when the source is wrong.
    static Ref<Shader> compile(std::string_view fragmentSource);

    /// Draws the texture tinted by the vertex colour.
    static Shader& standard();
    /// Draws the texture alone, as the standard shader does under opaque white, and a software rasteriser sooner.
    static Shader& untinted();
    /// Draws the vertex colour alone, which a software rasteriser does in under half the time.
    static Shader& untextured();

    explicit Shader(unsigned program);
    Shader(const Shader&) = delete;
    ~Shader() override;

    void use(const Matrix& projection, float time) const;

private:
    unsigned program_;
    int projection_, time_, sinTime_, cosTime_, random_;
};

/// Shaders that are shared by name.
struct ShaderCache : StringMap<Ref<Shader>> {};

inline ShaderCache& shaders() { return service<ShaderCache>(); }

}  // namespace engine
