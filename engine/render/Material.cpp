/*
 * Finds a material's fields by property name through pointers to members, so that a getter and its
 * setter share one lookup. Float and colour names are looked up apart: asking getFloat for
 * "_Color" gives 0.
 */
#include "engine/render/Material.h"

namespace engine {
namespace {

float Material::*floatField(std::string_view property) {
    if (property == "_Highlight") return &Material::highlight;
    if (property == "_Rotation") return &Material::rotation;
    return nullptr;
}

Color Material::*colorField(std::string_view property) {
    if (property == "_Color") return &Material::color;
    // Both names reach one field, so setting either changes what the other reads.
    if (property == "_TintColor" || property == "_Tint") return &Material::tint;
    if (property == "_GlowColor") return &Material::glow;
    return nullptr;
}

} // namespace

float Material::getFloat(std::string_view property) const {
    const auto field = floatField(property);
    return field ? this->*field : 0;
}

void Material::setFloat(std::string_view property, float value) {
    if (const auto field = floatField(property)) this->*field = value;
}

Color Material::getColor(std::string_view property) const {
    const auto field = colorField(property);
    return field ? this->*field : Color::white;
}

void Material::setColor(std::string_view property, Color value) {
    if (const auto field = colorField(property)) this->*field = value;
}

} // namespace engine
