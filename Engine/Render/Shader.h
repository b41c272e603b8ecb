#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Render/RenderState.h"
#include "Engine/Render/ShaderValues.h"

#include <memory>
#include <string>

namespace Engine {

/// A file Assets/Shaders/NAME.glsl, which holds both stages; Assets/Shaders/README.md describes it. It is read and
/// parsed without a graphics context, and compiled when it is first drawn.
class Shader final : public Object {
public:
    /// How many numbers of `instanced` values one shader can have.
    static constexpr int InstanceFloats = 16;

    /// The vertex attribute at which they begin, four to each.
    static constexpr int FirstInstanceLocation = 8;

    /// A `uniform` or `instanced` value that materials can set.
    struct Parameter {
        std::string name;
        ShaderProperty property;
        int size = 0;            ///< 1 to 4 floats; 0 for a texture.
        int instanceOffset = -1; ///< In floats; -1 for a uniform.
    };

    enum class Stage { Vertex, Fragment };
    enum class Pass { Color, Shadow };

    /// How many uniforms one shader can have specialised.
    static constexpr int MaxSpecialized = 4;

    /// A set of specialised uniforms, one bit each in the order of Specialized(), that a program takes as the constant
    /// 0. The general program is 0.
    using Variant = uint32_t;

    /// Shared by all who ask for the same name. Throws DataError.
    static std::shared_ptr<const Shader> Load(std::string_view name);

    const std::string& Name() const { return _name; }
    const std::vector<Parameter>& Parameters() const { return _parameters; }
    const ShaderValues& Defaults() const { return _defaults; }
    RenderState DefaultState() const { return _state; }

    /// The indices among Parameters() of the float uniforms that `#pragma specialize` names.
    const std::vector<size_t>& Specialized() const { return _specialized; }

    /// Complete GLSL ES 3.00. The source numbers in a compiler's messages count the entries of Files.
    std::string Source(Stage stage, Pass pass, Variant variant = 0) const;
    const std::vector<std::string>& Files() const { return _files; }

private:
    explicit Shader(std::string_view name);

    void Include(const std::string& file);
    void ReadPragma(std::string_view setting, std::string_view choice);

    /// Answers the GLSL that stands in for the declaration.
    std::string ReadParameter(const std::vector<std::string>& words);
    int ReserveInstanceFloats(int size);
    void FindSpecialized();

    std::string _name;
    std::string _body;
    std::vector<std::string> _files;
    std::vector<Parameter> _parameters;
    std::vector<std::string> _specializedNames;
    std::vector<size_t> _specialized;
    ShaderValues _defaults;
    RenderState _state;
    int _instanceFloats = 0;
};

} // namespace Engine
