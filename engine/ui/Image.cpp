/*
 * Holds the registry of named sprites and enters graphics for hit testing while they are enabled.
 * A name is first defined with a painter, which runs when the sprite is first asked for; later
 * calls share the result.
 */
#include "engine/ui/Image.h"

#include "engine/io/Picture.h"
#include "engine/ui/HitTest.h"

#include <map>
#include <string>

namespace engine {
namespace {

struct NamedSprite {
    SpritePtr (*painter)();
    SpritePtr painted;
};

std::map<std::string, NamedSprite, std::less<>>& namedSprites() {
    static std::map<std::string, NamedSprite, std::less<>> sprites;
    return sprites;
}

} // namespace

SpritePtr Sprite::from(Picture picture, float border) {
    return std::make_shared<Sprite>(Sprite{std::make_shared<Texture>(std::move(picture)), border});
}

void Sprite::define(std::string_view name, SpritePtr (*painter)()) {
    // Defining a name again drops the painted sprite; those who hold the old one keep it.
    namedSprites()[std::string(name)] = {painter, {}};
}

SpritePtr Sprite::named(std::string_view name) {
    const auto found = namedSprites().find(name);
    if (found == namedSprites().end()) return {};
    NamedSprite& sprite = found->second;
    // A painter that returns null is called again at the next request.
    if (!sprite.painted) sprite.painted = sprite.painter();
    return sprite.painted;
}

void Graphic::onEnable() {
    HitTest::add(*this);
}

void Graphic::onDisable() {
    HitTest::remove(*this);
}

} // namespace engine
