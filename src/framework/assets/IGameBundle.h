// The asset folders directly under the address root, each named like its member.
#pragma once

#include <optional>
#include <string_view>

namespace velmoria {

inline constexpr std::string_view AddressRoot = "Assets/Addressables/";

enum class IGameBundle { Sprites, Interface, Texts, SFX, Animations, Voices, Profiles };

std::string_view NameOf(IGameBundle bundle);
std::optional<IGameBundle> GameBundleNamed(std::string_view name);

}  // namespace velmoria
