/*
 * Draws frames and captures by handing each camera to the painter, in order, with an area to draw
 * into. Camera pictures come first, then the cameras on the screen with their canvases, then the
 * rest of the interface. `open` creates the shared context that the drawing needs and `close`
 * deletes it; in between, `isOpen` is true, and outside it drawing does nothing and captures
 * return a plain sky. Quality and keywords are kept apart from that context and can be set at any
 * time.
 */
#include "engine/render/Graphics.h"

#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Target.h"
#include "engine/render/passes/GpuMesh.h"
#include "engine/render/passes/Painter.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiDrawing.h"

#include <algorithm>
#include <set>

namespace engine {
namespace {

struct Quality {
    // With 0 samples a frame goes straight to the window, without a target in between.
    int samples, shadowSide;
};
constexpr std::array<std::string_view, 3> QualityNames{"Low", "Medium", "High"};
constexpr std::array<Quality, QualityNames.size()> Qualities{{{0, 1280}, {2, 1536}, {4, 2048}}};

/// What lives from `open` to `close`.
struct Context {
    Painter painter;
    std::optional<gl::Target> smoothFrame;
    std::vector<const Camera*> cameras;
};

Context* context = nullptr;
// Only counts up, so each opening gets a number other than the last one's; 0 stands for no open
// context.
unsigned contextsOpened = 0;
int qualityIndex = 0;
// The transparent comparison lets a `string_view` be looked up without building a string.
std::set<std::string, std::less<>> keywords;

bool drawsInSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // A missing name matches none of the marks and counts as hardware.
    const std::string_view renderer = name ? name : "";
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                               [&](const char* mark) { return renderer.find(mark) != renderer.npos; });
}

Painter::Area areaOf(const Rect& viewport, const Painter::Area& whole) {
    const auto pixel = [](float part, int size) { return int(std::lround(part * float(size))); };
    // Edges are rounded, not sizes, so views that touch leave no gap or overlap. On a width of
    // 101, two halves become 0 to 51 and 51 to 101.
    const int left = pixel(viewport.x, whole.width), bottom = pixel(viewport.y, whole.height);
    return {whole.framebuffer, left, bottom, pixel(viewport.max().x, whole.width) - left,
            pixel(viewport.max().y, whole.height) - bottom};
}

/// Cameras of one order stay as they were enabled.
std::span<const Camera* const> camerasInOrder() {
    // The vector is reused from call to call, so a returned span holds only until the next call.
    std::vector<const Camera*>& cameras = context->cameras;
    cameras.clear();
    for (const Camera* camera : Camera::all())
        cameras.insert(std::ranges::upper_bound(cameras, camera->order, {}, &Camera::order), camera);
    return cameras;
}

/// Something that fills less than this share of a view's height shows its picture too small to be worth drawing anew,
/// and keeps the last one.
constexpr float LeastShareOfView = 0.1f;

bool largeEnoughIn(const Renderer& renderer, const Camera& camera) {
    const Bounds bounds = renderer.worldBounds();
    const float size = length(bounds.size()), away = distance(camera.object().position(), bounds.center());
    // Within its own size of the renderer the camera always passes, which also avoids dividing by
    // zero. At a field of view of 60 degrees the limit is about 0.115, so something 2 across
    // counts up to a distance of about 17. The aspect of 1 is arbitrary, as it affects only the x
    // of the spread.
    return away <= size || size / away >= LeastShareOfView * 2 * camera.spread(1).y;
}

/// Whether a renderer that a camera on the screen sees, large enough, wears this picture.
bool shownOnScreen(const Texture* picture, std::span<const Camera* const> cameras) {
    return std::ranges::any_of(Renderer::all(), [&](const Renderer* renderer) {
        bool wears = false;
        for (int i = 0; i < renderer->materialCount() && !wears; ++i)
            wears = renderer->material(i).texture.get() == picture;
        return wears && std::ranges::any_of(cameras, [&](const Camera* camera) {
                   // A camera that itself draws into a picture does not count as a viewer.
                   return !camera->targetTexture && hasLayer(camera->layers, renderer->object().layer) &&
                          renderer->isSeenBy(*camera) && largeEnoughIn(*renderer, *camera);
               });
    });
}

/// The pictures that cameras draw come first, each only while one of `viewers` can see it, since in software each
/// costs about as much as the screen.
void drawPictures(std::span<const Camera* const> cameras, std::span<const Camera* const> viewers) {
    for (const Camera* camera : cameras) {
        const Texture* picture = camera->targetTexture.get();
        if (!picture || !shownOnScreen(picture, viewers)) continue;
        const Painter::Area area{picture->beginDrawing(), 0, 0, picture->width(), picture->height()};
        area.bind();
        area.clear(GL_COLOR_BUFFER_BIT, camera->backgroundColor);
        context->painter.paint(*camera, area, Qualities[qualityIndex].shadowSide);
    }
}

void drawScreen(GLuint framebuffer) {
    const std::span<const Camera* const> cameras = camerasInOrder();
    // Pictures are drawn before the screen, so that surfaces wearing them show this frame's view.
    drawPictures(cameras, cameras);
    const Painter::Area screen{framebuffer, 0, 0, Screen::width(), Screen::height()};
    // Drawing pictures binds their own framebuffers, so the screen is bound only afterwards.
    screen.bind();
    screen.clear(GL_COLOR_BUFFER_BIT);
    for (const Camera* camera : cameras) {
        if (camera->targetTexture) continue;
        context->painter.paint(*camera, areaOf(camera->viewport, screen), Qualities[qualityIndex].shadowSide);
        // Painting was given the camera's own area; the canvases start again from the whole
        // screen.
        screen.bind();
        UiDrawing::drawCanvases(camera);
    }
    // Drawn after the last camera, so it lies on top of all views.
    UiDrawing::drawCanvases(nullptr);
    UiDrawing::drawImmediatePass();
    gl::Program::releaseCompiler();
}

Picture plainSky(int width, int height) {
    const Environment& environment = Environment::current();
    Picture picture = Picture::filled(width, height);
    for (int y = 0; y < height; ++y) {
        // Row 0 has the zenith's colour and later rows near the horizon's: with 4 rows the shares
        // are 0, 0.25, 0.5 and 0.75.
        const Color color = lerp(environment.zenithColor, environment.horizonColor, float(y) / float(height));
        std::fill_n(picture.pixels.begin() + std::ptrdiff_t(y) * width, width, Color32::from(color));
    }
    return picture;
}

} // namespace

void Graphics::open() {
    // Opening twice is allowed: the earlier context is dropped first.
    close();
    gl::openContext = ++contextsOpened;
    context = new Context;
    gl::inSoftware = drawsInSoftware();
    // Software starts at the lowest quality and hardware at the highest. This replaces a quality
    // chosen earlier, so a saved choice must be applied after opening.
    setQuality(gl::inSoftware ? 0 : int(Qualities.size()) - 1);
}

void Graphics::close() {
    if (!isOpen()) return;
    UiDrawing::close();
    // The pointer is cleared before the deletion starts, so `isOpen` is already false while the
    // members are destroyed; `gl::openContext` keeps its number until they are gone.
    delete std::exchange(context, nullptr);
    gl::openContext = 0;
}

bool Graphics::isOpen() {
    return context != nullptr;
}

void Graphics::drawFrame() {
    if (!isOpen()) return;
    std::optional<gl::Target>& target = context->smoothFrame;
    const int samples = Qualities[qualityIndex].samples;
    if (samples == 0) {
        // The target is of no use at this quality, so its memory is given back.
        target.reset();
        drawScreen(0);
        return;
    }
    // The target is kept between frames and rebuilt only when the screen's size or the number of
    // samples has changed.
    if (!target || !target->fits(Screen::width(), Screen::height(), samples))
        target.emplace(Screen::width(), Screen::height(), samples);
    drawScreen(target->framebuffer());
    target->copyToWindow();
}

void Graphics::upload(const Mesh& mesh) {
    if (isOpen()) GpuMesh::of(mesh);
}

void Graphics::prepareScene() {
    if (!isOpen()) return;
    GLuint framebuffer = 0;
    if (const int samples = Qualities[qualityIndex].samples; samples > 0) {
        // This is the same target that `drawFrame` uses, so the first frame finds it already made.
        std::optional<gl::Target>& target = context->smoothFrame;
        if (!target || !target->fits(Screen::width(), Screen::height(), samples))
            target.emplace(Screen::width(), Screen::height(), samples);
        framebuffer = target->framebuffer();
    }
    context->painter.prepare({framebuffer, 0, 0, Screen::width(), Screen::height()},
                             Qualities[qualityIndex].shadowSide);
    gl::Program::releaseCompiler();
}

Picture Graphics::captureFrame() {
    if (!isOpen()) return plainSky(Screen::width(), Screen::height());
    // A target of its own leaves the one kept for frames untouched.
    gl::Target target(Screen::width(), Screen::height(), Qualities[qualityIndex].samples);
    drawScreen(target.framebuffer());
    return target.read();
}

// `captureView` does not refresh pictures, so a caller that wants them current in a capture has to
// call this first.
void Graphics::drawPicturesSeenBy(const Camera& viewer) {
    if (!isOpen()) return;
    const Camera* const viewers[] = {&viewer};
    drawPictures(camerasInOrder(), viewers);
}

Picture Graphics::captureView(const Camera& camera, int width, int height) {
    if (width <= 0 || height <= 0) return {};
    if (!isOpen()) return plainSky(width, height);
    gl::Target target(width, height, Qualities[qualityIndex].samples);
    // The view fills the whole capture; the camera's viewport is ignored, and no canvases are
    // drawn.
    const Painter::Area area{target.framebuffer(), 0, 0, width, height};
    area.bind();
    area.clear(GL_COLOR_BUFFER_BIT, camera.backgroundColor);
    context->painter.paint(camera, area, Qualities[qualityIndex].shadowSide);
    return target.read();
}

void Graphics::finish() {
    if (isOpen()) glFinish();
}

std::span<const std::string_view> Graphics::qualityNames() {
    return QualityNames;
}

int Graphics::quality() {
    return qualityIndex;
}

void Graphics::setQuality(int index) {
    // Out of range values go to the nearest end: -1 gives 0 and 7 gives 2. The next frame picks up
    // the change.
    qualityIndex = std::clamp(index, 0, int(Qualities.size()) - 1);
}

bool Graphics::supportsDepthTextures() {
    return true; // Every OpenGL ES 3 has them.
}

void Graphics::setKeyword(std::string_view keyword, bool enabled) {
    // Enabling a keyword twice or disabling one that is not set changes nothing.
    if (enabled)
        keywords.emplace(keyword);
    else if (const auto found = keywords.find(keyword); found != keywords.end())
        keywords.erase(found);
}

bool Graphics::hasKeyword(std::string_view keyword) {
    return keywords.contains(keyword);
}

} // namespace engine
