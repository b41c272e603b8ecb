/*
 * Draws the water as one sheet that follows the camera, and hands its shader a chart of the land.
 * Submit compares the version of the active shorelines with the one it last charted. When they
 * differ it asks the run's ShoreCharts, which finds a kept chart or has ChartShores draw one from
 * the shorelines' triangles. The chart then stays in the shader overrides for later frames.
 */
#include "Content/Sea/SeaSurface.h"

#include "Content/Sea/Shoreline.h"
#include "Engine/Render/Texture.h"
#include "Engine/Scene/PerRun.h"
#include "Engine/Scene/Transform.h"

#include <algorithm>
#include <memory>
#include <span>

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
        // The farthest reach from the origin along either axis: bounds from x = -40 to x = 10 give
        // 40. Without shorelines the result stays 0.
        farthest = std::max({farthest, -bounds.min.x, -bounds.min.z, bounds.max.x, bounds.max.z});
    }
    return farthest;
}

/// The charts of the last few coasts drawn, so that a voyage back to a sea already seen does not chart it again. A
/// chart is known by its shorelines' meshes, which the models' cache keeps for the run, and by where they stand.
class ShoreCharts {
public:
    struct Chart {
        TexturePtr texels;
        float halfWidth = 0.0f;
    };

    const Chart& Of(std::span<const Shoreline* const> shorelines) {
        const auto known = std::ranges::find_if(_charts, [&](const Entry& entry) { return entry.Shows(shorelines); });
        if (known != _charts.end()) {
            // The front holds the chart used last, so the one that drops off the back is the one
            // unused for longest.
            std::rotate(_charts.begin(), known, known + 1);
        } else {
            if (_charts.size() == KeptCharts) {
                _charts.pop_back();
            }
            _charts.insert(_charts.begin(), Entry::Of(shorelines));
        }
        return _charts.front().chart;
    }

private:
    /// The port and the sea of a voyage between them, and one more.
    static constexpr size_t KeptCharts = 3;

    struct Shore {
        std::weak_ptr<const Mesh> mesh;
        Matrix4 toWorld;
    };

    struct Entry {
        std::vector<Shore> shores;
        Chart chart;

        static Entry Of(std::span<const Shoreline* const> shorelines) {
            Entry entry;
            for (const Shoreline* shoreline : shorelines) {
                entry.shores.push_back({shoreline->mesh, shoreline->GetTransform().LocalToWorld()});
            }
            // ChartShores reads the active shorelines and not the argument, so the span must be
            // those same ones, or the chart would be kept under the wrong shores.
            const ShoreMap map = SeaSurface::ChartShores();
            entry.chart = {Texture::Create(map.Texels()), map.HalfWidth()};
            return entry;
        }

        bool Shows(std::span<const Shoreline* const> shorelines) const {
            // Number and order count as well: the same shores listed in another order do not match
            // and are charted again.
            return std::ranges::equal(shorelines, shores, [](const Shoreline* shoreline, const Shore& shore) {
                return !shore.mesh.expired() && shore.mesh.lock() == shoreline->mesh &&
                       shore.toWorld.columns == shoreline->GetTransform().LocalToWorld().columns;
            });
        }
    };

    std::vector<Entry> _charts;
};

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
        const ShoreCharts::Chart& chart = PerRun<ShoreCharts>().Of(Shoreline::Active().shorelines);
        overrides.SetTexture(ShoreId, chart.texels);
        // Turns world units into a share of the chart's width: with a half width of 200, x = 200
        // becomes 0.5 and x = -200 becomes -0.5. The divisor cannot be zero, as ChartShores adds
        // ShallowsReach even where there is no shore.
        overrides.SetFloat(ShoreScaleId, 0.5f / chart.halfWidth);
    }
    const Matrix4 underCamera = Matrix4::TRS(list.View().position.Horizontal(), Quaternion::Identity, Vector3::One);
    list.AddMesh(Style(), *_sheet, 0, underCamera);
}

} // namespace Content
