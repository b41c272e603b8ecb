#include "Engine/Render/Shader.h"

#include "Engine/Core/AssetFiles.h"
#include "Engine/Core/DataError.h"
#include "Engine/Core/Strings.h"
#include "Engine/Render/AssetCache.h"

namespace Engine {

namespace {

enum class Depth { TestAndWrite, Test, Off };

/// By the number of floats in them.
constexpr std::array<std::string_view, 5> TypeNames{"sampler2D", "float", "vec2", "vec3", "vec4"};

/// The words before a line's semicolon or comment.
std::vector<std::string> WordsOf(std::string_view line) {
    // Where neither mark is found, both searches give npos, the largest size_t, and substr then
    // takes the whole line.
    std::vector<std::string> words = Strings::Split(line.substr(0, std::min(line.find(';'), line.find("//"))), ' ');
    // Indentation and repeated spaces split into empty words, which would upset the word counts
    // that Include tests.
    std::erase(words, "");
    return words;
}

template <class E>
E ReadChoice(std::string_view word) {
    if (const std::optional<E> choice = ParseEnum<E>(word)) {
        return *choice;
    }
    throw std::invalid_argument(fmt::format("'{}' is not one of {}", word, EnumNameList<E>()));
}

float ReadNumber(std::string_view word) {
    if (const std::optional<float> number = Strings::ParseFloat(word)) {
        return *number;
    }
    throw std::invalid_argument(fmt::format("'{}' is not a number", word));
}

} // namespace

std::shared_ptr<const Shader> Shader::Load(std::string_view name) {
    using Pointer = std::shared_ptr<const Shader>;
    return AssetCache<Pointer>::Get(name, [name] { return Pointer(new Shader(name)); });
}

Shader::Shader(std::string_view name) : _name(name) {
    Include("Include/Prelude.glsl");
    Include(_name + ".glsl");
    FindSpecialized();
}

void Shader::Include(const std::string& file) {
    // A file is entered in the list before its lines are read, so a second include of it adds
    // nothing and files that include each other do not recurse forever.
    if (std::ranges::count(_files, file) > 0) {
        return;
    }
    const size_t fileNumber = _files.size();
    _files.push_back(file);
    _body += fmt::format("#line 1 {}\n", fileNumber);

    int lineNumber = 0;
    for (const std::string& line : Strings::Split(AssetFiles::Read("Shaders/" + file), '\n')) {
        ++lineNumber;
        const std::vector<std::string> words = WordsOf(line);
        try {
            if (words.size() == 2 && words[0] == "#include") {
                Include(Strings::ReplaceAll(words[1], "\"", ""));
                _body += fmt::format("#line {} {}", lineNumber + 1, fileNumber);
            } else if (words.size() == 3 && words[0] == "#pragma") {
                ReadPragma(words[1], words[2]);
            } else if (words.size() >= 3 && (words[0] == "uniform" || words[0] == "instanced") &&
                       words[1] != "sampler2DShadow") {
                // Shadow samplers fail the test above and pass through as plain GLSL, so they
                // never become parameters.
                _body += ReadParameter(words);
            } else {
                _body += line;
            }
        } catch (const std::invalid_argument& error) {
            // The readers throw invalid_argument without knowing where they are; the file and line
            // are added here.
            throw DataError(fmt::format("Shaders/{}, line {}: {}", file, lineNumber, error.what()));
        }
        _body += '\n';
    }
}

void Shader::ReadPragma(std::string_view setting, std::string_view choice) {
    if (setting == "blend") {
        _state.blend = ReadChoice<Blend>(choice);
        _state.writesDepth = _state.blend == Blend::Opaque;
        _state.queue = _state.blend == Blend::Opaque ? RenderQueue::Opaque : RenderQueue::Transparent;
    } else if (setting == "cull") {
        _state.cull = ReadChoice<Cull>(choice);
    } else if (setting == "depth") {
        const auto depth = ReadChoice<Depth>(choice);
        _state.testsDepth = depth != Depth::Off;
        _state.writesDepth = depth == Depth::TestAndWrite;
    } else if (setting == "queue") {
        _state.queue = Math::RoundToInt(ReadNumber(choice));
    } else if (setting == "specialize") {
        if (std::ssize(_specializedNames) == MaxSpecialized) {
            throw std::invalid_argument(fmt::format("more than {} uniforms are specialised", MaxSpecialized));
        }
        _specializedNames.emplace_back(choice);
    } else {
        throw std::invalid_argument(fmt::format("'{}' is not one of blend, cull, depth, queue, specialize", setting));
    }
}

std::string Shader::ReadParameter(const std::vector<std::string>& words) {
    const std::string& type = words[1];
    const std::string& name = words[2];
    // The index in TypeNames is the number of floats: vec3 gives 3, a sampler 0, and an unknown
    // type 5, the length of the table.
    const int size = static_cast<int>(std::ranges::find(TypeNames, type) - TypeNames.begin());
    if (size == std::ssize(TypeNames) || name.find_first_of("[,") != std::string::npos) {
        throw std::invalid_argument(fmt::format("'{}' must be a single float, vec2, vec3, vec4 or sampler2D", name));
    }

    constexpr int WordsBeforeDefault = 4;
    if (words.size() > 3) {
        // A vec3 with a default has 4 + 3 = 7 words, as in "uniform vec3 _A = 1 2 3;". The exact
        // count also keeps the transform below within its four numbers.
        if (words[3] != "=" || std::ssize(words) != WordsBeforeDefault + size) {
            throw std::invalid_argument(fmt::format("the default of '{}' must be '=' and {} numbers", name, size));
        }
        std::array<float, 4> numbers{};
        std::transform(words.begin() + WordsBeforeDefault, words.end(), numbers.begin(), ReadNumber);
        _defaults.SetVector(name, {numbers[0], numbers[1], numbers[2], numbers[3]});
    }

    Parameter& parameter = _parameters.emplace_back(Parameter{name, name, size});
    // A texture cannot travel in a vertex attribute, so an instanced sampler becomes a uniform too
    // and keeps the offset -1.
    if (words[0] == "uniform" || size == 0) {
        return fmt::format("uniform {} {};", type, name);
    }
    // The name becomes a macro for its part of a vector: a vec2 at offset 5 reads vInstance1.yz.
    const int offset = parameter.instanceOffset = ReserveInstanceFloats(size);
    return fmt::format("#define {} vInstance{}.{}", name, offset / 4,
                       std::string_view("xyzw").substr(offset % 4, size));
}

int Shader::ReserveInstanceFloats(int size) {
    // A value cannot lie across two of the vectors that carry them.
    const int room = 4 - _instanceFloats % 4;
    // With 3 floats taken there is room for 1, so a vec2 begins at 4 and float 3 stays unused.
    const int offset = _instanceFloats + (size > room ? room : 0);
    _instanceFloats = offset + size;
    if (_instanceFloats > InstanceFloats) {
        throw std::invalid_argument(fmt::format("instanced values take more than {} numbers", InstanceFloats));
    }
    return offset;
}

void Shader::FindSpecialized() {
    for (const std::string& name : _specializedNames) {
        const auto found = std::ranges::find(_parameters, name, &Parameter::name);
        // Source replaces the text of a float uniform's declaration, so nothing else can be
        // specialised.
        if (found == _parameters.end() || found->size != 1 || found->instanceOffset >= 0) {
            throw DataError(fmt::format("Shaders/{}.glsl: '{}' is specialised but is no float uniform", _name, name));
        }
        _specialized.push_back(static_cast<size_t>(found - _parameters.begin()));
    }
}

std::string Shader::Source(Stage stage, Pass pass, Variant variant) const {
    std::string head = "#version 300 es\nprecision highp float;\n";
    if (pass == Pass::Shadow) {
        if (stage == Stage::Fragment) {
            // The shadow pass needs no colour; depth is written without the fragment shader's
            // help.
            return head + "void main() {}\n";
        }
        head += "#define SHADOW_PASS\n";
    }

    std::string handOver;
    for (int vector = 0; vector * 4 < _instanceFloats; ++vector) {
        // The vertex stage takes the instance's vectors as attributes and passes them on flat,
        // since they must reach the fragments without interpolation.
        head += stage == Stage::Fragment
                    ? fmt::format("flat in vec4 vInstance{};\n", vector)
                    : fmt::format("layout(location = {1}) in vec4 aInstance{0};\nflat out vec4 vInstance{0};\n", vector,
                                  FirstInstanceLocation + vector);
        handOver += fmt::format("vInstance{0} = aInstance{0}; ", vector);
    }
    std::string body = _body;
    for (size_t bit = 0; bit < _specialized.size(); ++bit) {
        if ((variant & (1u << bit)) != 0) {
            // On the same line, so that the compiler's line numbers still hold.
            const std::string& name = _parameters[_specialized[bit]].name;
            // The text sought must match what ReadParameter writes, to the space. Variant 2 has
            // only bit 1 set and so replaces the second specialised uniform.
            body = Strings::ReplaceAll(body, fmt::format("uniform float {};", name),
                                       fmt::format("const float {} = 0.0;", name));
        }
    }
    if (stage == Stage::Fragment) {
        return head + body;
    }
    // The shader's own main is renamed to VertexMain, so that the real main can fill the vInstance
    // vectors before any macro reads them.
    return fmt::format("{}#define VERTEX\n#define main VertexMain\n{}#undef main\nvoid main() {{ {}VertexMain(); }}\n",
                       head, body, handOver);
}

} // namespace Engine
