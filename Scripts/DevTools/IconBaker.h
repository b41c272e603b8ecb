#pragma once

#include "Engine/Render/Material.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Component.h"

namespace Engine {
class Camera;
class MeshRenderer;
class Renderer;
} // namespace Engine

/// Draws models one by one, each with an outline, into PNG files named after them. It spoils the models' materials, so
/// it belongs in a scene of its own: see Tools/Icons.
class IconBaker final : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> objectsHolder; ///< Its children are the models.
    std::vector<Engine::MaterialPtr> outlineMats;
    std::vector<Engine::MaterialPtr> basicMats; ///< Replace a mesh's own. The first keeps that mesh's texture.
    Engine::Ref<Engine::Camera> cam;
    Engine::TexturePtr rt;                    ///< Of the icons' size.
    std::string pathToSave = "Assets/Icons/"; ///< Comes before each model's name.
    bool disableLODs = true;                  ///< Leaves out every mesh that is not marked as a detailed one.

    /// Throws when a file cannot be written.
    void BakeIcons(Engine::Renderer& renderer) const;

    /// A copy whose corners share their normals, so that a shell pushed out along them does not split.
    static Engine::MeshPtr CreateMeshWithAveragedNormals(const Engine::Mesh& source);

private:
    void Bake(Engine::GameObject& model, Engine::Renderer& renderer) const;
    bool IsLeftOut(const Engine::MeshRenderer& part) const;
    Engine::GameObject& AddOutline(Engine::GameObject& model, const Engine::MeshRenderer& part) const;
    void Repaint(Engine::MeshRenderer& part) const;
    void Render(const std::string& path, Engine::Renderer& renderer) const;
};
