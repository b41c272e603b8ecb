/*
 * Draws the scene's cameras and the overlay into an off-screen target, which is then copied to the
 * window or read back as a picture. The shadow, world and overlay passes share one queue: each
 * begins it, has it filled, finishes it and paints it before the next pass starts it again. Each
 * camera's view values start from the sun's light and gain their matrices as its passes go on. The
 * screen target lasts from frame to frame and is rebuilt when its size or sample count changes.
 */
#include "Engine/Render/Renderer.h"

#include "Engine/Render/Backend/EdgeSmoothing.h"
#include "Engine/Render/Backend/FrameBudget.h"
#include "Engine/Render/Backend/Painter.h"
#include "Engine/Render/Backend/ShadowView.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Drawable.h"
#include "Engine/Render/Projection.h"
#include "Engine/Render/Sun.h"
#include "Engine/Scene/Screen.h"

namespace Engine {

namespace {

constexpr Color SideBarColor = Color::Hex(0x0B1422);
constexpr Vector3 DefaultSunAngles{40.0f, -30.0f, 0.0f};

Vector3 RgbOf(Color color) {
    return {color.r, color.g, color.b};
}

Viewpoint ViewpointOf(const Transform& eye) {
    return {eye.Position(), eye.Right(), eye.Up(), eye.Forward()};
}

/// Everything but the matrices and the shadows.
ViewUniforms LitView(Vector3 cameraPosition, Vector2Int size) {
    const Ref<Sun> sun = Sun::Current();
    const Sun::Light light = sun ? sun->light : Sun::Light();
    // A scene without a sun is still lit, from default angles. Turning Back gives the direction
    // towards the light, against the sun's forward axis.
    const Quaternion sunRotation = sun ? sun->GetTransform().Rotation() : Quaternion::Euler(DefaultSunAngles);
    return {.cameraPosition = cameraPosition,
            .time = Time::GameTime(),
            .sunDirection = sunRotation * Vector3::Back,
            .sunColor = RgbOf(light.color),
            .skyColor = RgbOf(light.skyColor),
            .groundColor = RgbOf(light.groundColor),
            .unscaledTime = Time::UnscaledTime(),
            .screenSize = {static_cast<float>(size.x), static_cast<float>(size.y)}};
}

std::span<Color32> PixelsOf(Picture& picture) {
    return {picture.Data(), static_cast<size_t>(picture.Size().x) * picture.Size().y};
}

} // namespace

/// The passes of a frame: for each camera its shadows and its world, and then the overlay.
class Renderer::Pipeline {
public:
    explicit Pipeline(Quality quality)
        : _samples(quality.smoothsEdges ? 1 : quality.samples),
          _smoothsEdges(quality.smoothsEdges),
          _painter(quality.samples),
          _shadowMap(quality.shadowMapSize) {}

    // Cameras with a target texture go first, so that those on the screen can show this frame's
    // textures. The result belongs to the pipeline, and a later frame may draw over it or rebuild
    // it.
    const RenderTarget& DrawFrame() {
        _painter.BeginFrame();
        _cameras.clear();
        for (const Camera* camera : Camera::All()) {
            // Inserting after equals keeps cameras of the same order as Camera::All lists them:
            // orders 5, 0, 0 become 0, 0, 5, with the two zeros unswapped.
            _cameras.insert(std::ranges::upper_bound(_cameras, camera->order, {}, &Camera::order), camera);
        }
        for (const Camera* camera : _cameras) {
            if (camera->targetTexture) {
                const RenderTarget& target = _painter.TargetOf(*camera->targetTexture);
                DrawCamera(*camera, target);
                target.Resolve();
            }
        }

        const RenderTarget& screen = ScreenTarget();
        // The target still holds the last frame, which would show through if the main camera is
        // missing or does not fill it with a colour.
        if (const Ref<Camera> first = Camera::Main(); !first || first->clear != Camera::Clear::SolidColor) {
            screen.BindForWorld();
            Painter::Clear(Color::Black);
        }
        for (const Camera* camera : _cameras) {
            if (!camera->targetTexture) {
                DrawCamera(*camera, screen);
            }
        }
        screen.Resolve();
        const RenderTarget& shown = SmoothEdges(screen);
        DrawOverlay(shown.Size());
        return shown;
    }

    // Draws neither other cameras nor the overlay, and smooths nothing. It starts from a
    // transparent target, so that the alpha tells how much was drawn at each pixel.
    const RenderTarget& DrawAlone(const Camera& camera) {
        _painter.BeginFrame();
        const RenderTarget& target = camera.targetTexture ? _painter.TargetOf(*camera.targetTexture) : ScreenTarget();
        target.BindForWorld();
        Painter::Clear(Color::Clear);
        DrawCamera(camera, target);
        target.Resolve();
        return target;
    }

    FrameBudget& Budget() { return _budget; }
    RenderStats Stats() const { return _painter.Stats(); }

private:
    const RenderTarget& ScreenTarget() {
        const Vector2Int size{std::max(Screen::Width(), 1), std::max(Screen::Height(), 1)};
        const int samples = _budget.AffordsAntiAliasing() ? _samples : 1;
        // When the budget stops affording anti-aliasing, the sample count falls to 1 and the
        // target is rebuilt once, then kept until something changes again.
        if (!_screen || _screen->Size() != size || _screenSamples != samples) {
            _screenSamples = samples;
            _screen.emplace(size, samples);
        }
        return *_screen;
    }

    /// The overlay's own edges are smooth already, so it comes after.
    const RenderTarget& SmoothEdges(const RenderTarget& world) {
        if (!_smoothsEdges || !_budget.AffordsAntiAliasing()) {
            return world;
        }
        if (!_smoothing) {
            _smoothing.emplace(); // Its shader is an asset, which needs a running game.
        }
        if (!_smoothing->IsValid()) {
            return world;
        }
        if (!_smoothed || _smoothed->Size() != world.Size()) {
            _smoothed.emplace(world.Size(), 1);
        }
        _smoothed->BindForWorld();
        _smoothing->Draw(world);
        // Given no colour, Clear leaves the smoothed picture as it is.
        Painter::Clear(std::nullopt);
        return *_smoothed;
    }

    void DrawCamera(const Camera& camera, const RenderTarget& target) {
        ViewUniforms view = LitView(camera.GetTransform().Position(), target.Size());
        // Shadows must come first: they use the same queue, put the sun's matrix in
        // view.viewProjection and bind the shadow map, all of which the world pass then replaces.
        if (const Ref<Sun> sun = Sun::Current(); sun && sun->shadowStrength > 0.0f && camera.drawsShadows) {
            DrawShadows(camera, *sun, view);
        }

        view.viewProjection = camera.ViewProjection();
        Gather(DrawQueue::Purpose::World, camera, ViewpointOf(camera.GetTransform()), view.viewProjection,
               PixelsPerUnit(camera, target.Size()));
        target.BindForWorld();
        // A camera without a solid colour keeps what lower orders have drawn, and so lays its
        // picture over theirs.
        Painter::Clear(camera.clear == Camera::Clear::SolidColor ? std::optional(camera.backgroundColor)
                                                                 : std::nullopt);
        glActiveTexture(GL_TEXTURE0 + GpuProgram::ShadowMapUnit);
        glBindTexture(GL_TEXTURE_2D, _shadowMap.TextureName());
        _painter.Paint(_queue, view);
    }

    /// Fills the shadow map, and tells the view how to read it.
    void DrawShadows(const Camera& camera, const Sun& sun, ViewUniforms& view) {
        const ShadowView shadow = ShadowView::Fit(camera, sun, _shadowMap.Size());
        view.viewProjection = shadow.viewProjection;
        _queue.SetShadowTexelSize(shadow.texelSize);
        _queue.SetShadowReceivers(camera.ViewProjection(), sun.GetTransform().Forward(), ShadowView::LowestReceiver);
        // The eye is the sun's but the culling mask is the camera's, so an object on a layer
        // hidden from this camera casts no shadow in its picture.
        Gather(DrawQueue::Purpose::Shadow, camera, ViewpointOf(sun.GetTransform()), shadow.viewProjection);
        _shadowMap.Bind();
        Painter::Clear(std::nullopt);
        _painter.Paint(_queue, view);

        const Vector3 half = Vector3::One * 0.5f;
        // Halving and then adding a half takes clip space to the range of texture coordinates: -1
        // becomes 0, 0 becomes 0.5 and 1 stays 1.
        view.worldToShadow = Matrix4::TRS(half, Quaternion::Identity, half) * shadow.viewProjection;
        view.shadowStrength = Math::Clamp01(sun.shadowStrength);
        view.shadowTexel = 1.0f / static_cast<float>(_shadowMap.Size());
        view.shadowBias = shadow.texelSize;
    }

    /// Where the camera's picture spans this many pixels for each unit one unit before it, or at any depth.
    static float PixelsPerUnit(const Camera& camera, Vector2Int size) {
        // At a height of 1080, an orthographic size of 5 gives 0.5 * 1080 / 5 = 108. A field of
        // view of 90 degrees gives 540 at distance 1. A half height of zero gives 0 instead of a
        // division by zero.
        const float halfHeight =
            camera.isOrthographic ? camera.orthographicSize : std::tan(0.5f * camera.fieldOfView * Math::Deg2Rad);
        return halfHeight > 0.0f ? 0.5f * static_cast<float>(size.y) / halfHeight : 0.0f;
    }

    void Gather(DrawQueue::Purpose purpose, const Camera& camera, const Viewpoint& eye, const Matrix4& viewProjection,
                float pixelsPerUnit = 0.0f) {
        _queue.Begin(purpose, eye, viewProjection);
        _queue.SetPixelScale(pixelsPerUnit, camera.isOrthographic);
        for (Drawable* drawable : Drawable::Shown()) {
            const bool takesPart = purpose != DrawQueue::Purpose::Shadow || drawable->CastsShadows();
            if (takesPart && camera.cullingMask.Contains(drawable->GetGameObject().GetLayer())) {
                // One drawable that throws is logged, and the others are still drawn.
                try {
                    _queue.SetSortingOrder(drawable->sortingOrder);
                    drawable->Submit(_queue);
                } catch (...) {
                    Log::Exception(drawable->Describe());
                }
            }
        }
        _queue.Finish();
    }

    void DrawOverlay(Vector2Int size) {
        ViewUniforms view = LitView(Vector3::Zero, size);
        // Overlay positions are pixels from the bottom left: at a width of 800, x 0 becomes -1,
        // 400 becomes 0 and 800 becomes 1.
        view.viewProjection = Projection::Orthographic({Vector3::Back, {view.screenSize.x, view.screenSize.y, 1.0f}});
        view.viewProjection.columns[2] = {}; // Nothing is clipped for its z.
        _queue.Begin(DrawQueue::Purpose::Overlay, {}, view.viewProjection);
        DrawList::OnOverlay().Raise(_queue);
        _queue.Finish();
        _painter.Paint(_queue, view);
    }

    int _samples;
    bool _smoothsEdges;
    Painter _painter;
    ShadowMap _shadowMap;
    FrameBudget _budget;
    std::optional<RenderTarget> _screen;
    int _screenSamples = 0;
    std::optional<EdgeSmoothing> _smoothing;
    std::optional<RenderTarget> _smoothed;
    DrawQueue _queue;
    std::vector<const Camera*> _cameras;
};

Renderer::Renderer() : Renderer(Quality()) {}
Renderer::Renderer(Quality quality) : _pipeline(std::make_unique<Pipeline>(quality)) {}
// Defined here because unique_ptr needs the whole Pipeline type to delete it.
Renderer::~Renderer() = default;

void Renderer::DrawToWindow(Vector2Int windowSize) {
    _pipeline->Budget().NoteFrame(Time::UnscaledDeltaTime());
    const Vector2Int size = _pipeline->DrawFrame().Size();
    // Only the drawing side moves to the window; the blit reads from the framebuffer that
    // DrawFrame left bound for reading.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    if (size != windowSize) {
        Painter::Clear(SideBarColor);
    }
    // Centres the picture unscaled: 800 wide in a window of 1000 starts at 100. A larger picture
    // gets a negative corner and loses its edges evenly.
    const Vector2Int corner{(windowSize.x - size.x) / 2, (windowSize.y - size.y) / 2};
    glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, corner.x + size.x, corner.y + size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Picture Renderer::Capture() {
    Picture picture = _pipeline->DrawFrame().Read();
    // Blending leaves alphas below 255 that would make a saved picture see-through.
    for (Color32& pixel : PixelsOf(picture)) {
        pixel.a = 255;
    }
    return picture;
}

Picture Renderer::Capture(const Camera& camera) {
    Picture picture = _pipeline->DrawAlone(camera).Read();
    for (Color32& pixel : PixelsOf(picture)) {
        // Blending over transparent black leaves colours multiplied by their alpha, and this
        // divides it out: 100 at alpha 128 becomes 199. The lower bound of 1 avoids dividing by
        // zero, and the cap holds added light, such as 200 at alpha 100, to 255.
        for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
            *channel = static_cast<uint8_t>(std::min(*channel * 255 / std::max<int>(pixel.a, 1), 255));
        }
    }
    return picture;
}

RenderStats Renderer::LastFrameStats() const {
    return _pipeline->Stats();
}

} // namespace Engine
