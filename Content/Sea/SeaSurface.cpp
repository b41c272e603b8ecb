#include "Content/Sea/SeaSurface.h"

#include "Content/Sea/Shoreline.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/Transform.h"

#include <algorithm>

namespace Content {

using namespace Engine;

namespace {

constexpr float SheetWidth = 2000.0f; // Sea.glsl fades it into the fog before its edge.
constexpr int SheetCells = 8;
constexpr ShaderProperty ShoreId = "_Shore";
constexpr ShaderProperty ShoreScaleId = "_ShoreScale";

float FarthestShore() {
    float farthest = 0.0f;
    for (const Shoreline* shoreline : Shoreline::Active().shorelines) {
        const Bounds bounds = shoreline->GetTransform().LocalToWorld().MultiplyBounds(shoreline->mesh->GetBounds());
        farthest = std::max({farthest, -bounds.min.x, -bounds.min.z, bounds.max.x, bounds.max.z});
    }
    return farthest;
}

} // namespace

SeaSurface::SeaSurface() : _sheet(Mesh::CreatePlane({SheetWidth, SheetWidth}, {SheetCells, SheetCells})) {}

ShoreMap SeaSurface::ChartShores() {
    ShoreMap map(FarthestShore() + ShoreMap::ShallowsReach);
    std::vector<Vector3> corners;
    for (const Shoreline* shoreline : Shoreline::Active().shorelines) {
        const Matrix4 toWorld = shoreline->GetTransform().LocalToWorld();
        corners.clear();
        for (const MeshVertex& vertex : shoreline->mesh->Vertices()) {
            corners.push_back(toWorld.MultiplyPoint(vertex.position));
        }
        const std::vector<uint32_t>& indices = shoreline->mesh->Indices();
        for (size_t first = 0; first < indices.size(); first += 3) {
            map.AddTriangle(corners[indices[first]], corners[indices[first + 1]], corners[indices[first + 2]]);
        }
    }
    return map;
}

void SeaSurface::Submit(DrawList& list) {
    if (_chartedVersion != Shoreline::Active().version) {
        _chartedVersion = Shoreline::Active().version;
        const ShoreMap map = ChartShores();
        overrides.SetTexture(ShoreId, Texture::Create(map.Texels()));
        overrides.SetFloat(ShoreScaleId, 0.5f / map.HalfWidth());
    }
    const Matrix4 underCamera = Matrix4::TRS(list.View().position.Horizontal(), Quaternion::Identity, Vector3::One);
    list.AddMesh(Style(), *_sheet, 0, underCamera);
}

} // namespace Content
