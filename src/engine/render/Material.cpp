/*
 * Builds a material from its JSON description. The shader is loaded before the values, as its own
 * list says which further fields to read and under which names they go into `properties`.
 */
#include "engine/render/Material.h"

#include "engine/assets/Fields.h"
#include "engine/render/Newcomers.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"

namespace velmoria {
namespace {

std::optional<Ink> ReadInk(const Json* description) {
    if (!description) return std::nullopt;
    Fields fields(*description);
    Ink ink;
    fields.Read("width", ink.width);
    fields.Read("color", ink.color);
    fields.Read("tint", ink.tint);
    fields.Read("lift", ink.lift);
    fields.Finish();
    return ink;
}

}  // namespace

Material::Material(const Json& description, std::string_view address) {
    // Without a slash, `rfind` gives npos, and adding 1 wraps it to 0, so the whole address is
    // taken. "a/leaf.wet.mat" gives "leaf".
    const std::string_view file = address.substr(address.rfind('/') + 1);
    name = file.substr(0, file.find('.'));

    Fields fields(description);
    shader = Assets::LoadNow<Shader>(fields.Get<std::string>("shader")).Shared();
    fields.Read("queue", queue,
                {{"opaque", RenderQueue::Opaque}, {"transparent", RenderQueue::Transparent}});
    if (const auto picture = fields.Get<AssetHandle<Sprite>>("texture")) {
        properties.SetTexture(PropertyBlock::MainTexture, picture->texture);
    }
    for (const Shader::Value& value : shader->Values()) {
        // The JSON type decides: a string is read as a colour, anything else as four numbers,
        // which are set only if the read succeeds.
        if (description[value.name].IsString()) {
            properties.SetColor(value.name, fields.Get<Color>(value.name));
        } else if (Vec4 numbers{}; fields.Read(value.name, numbers)) {
            properties.SetVector(value.name, numbers);
        }
    }
    halo = ReadInk(fields.Take("halo"));
    ink = ReadInk(fields.Take("ink"));
    fields.Finish();
    Newcomers<Material>::Add(*this);
}

Vec4 Material::MainTextureST() const {
    const Vec4* st = properties.FindVector(PropertyBlock::MainTextureST);
    // The fallback leaves texture coordinates as they are: times 1, plus 0.
    return st ? *st : Vec4(1, 1, 0, 0);
}

}  // namespace velmoria
