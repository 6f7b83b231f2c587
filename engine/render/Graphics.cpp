#include "engine/render/Graphics.h"

#include "engine/io/Picture.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/gl/Gl.h"

#include <algorithm>
#include <array>
#include <set>

namespace engine {
namespace {

constexpr std::array<std::string_view, 3> QualityNames{"Low", "Medium", "High"};

int qualityIndex = 0;
std::set<std::string, std::less<>> keywords;

} // namespace

void Graphics::open() {
    static unsigned contexts = 0;
    gl::openContext = ++contexts;
}
void Graphics::close() {
    gl::openContext = 0;
}
bool Graphics::isOpen() {
    return gl::openContext != 0;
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
    qualityIndex = std::clamp(index, 0, int(QualityNames.size()) - 1);
}
bool Graphics::supportsDepthTextures() {
    return true;
}
void Graphics::setKeyword(std::string_view keyword, bool enabled) {
    if (enabled)
        keywords.emplace(keyword);
    else
        keywords.erase(std::string(keyword));
}
bool Graphics::hasKeyword(std::string_view keyword) {
    return keywords.contains(keyword);
}

Picture Camera::capture(int width, int height) const {
    return Picture::filled(width, height, Color32::from(Environment::current().horizonColor));
}

} // namespace engine
