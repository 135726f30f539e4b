// A player's round picture on the leaderboard, or a drawn figure in its place. A tap opens the
// player's profile on the platform.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace velmoria {

class BeachRankAvatars;
class Button;
class RawImage;
class Texture;
struct RankItem;

class BeachRankAvatar : public Component {
public:
    static BeachRankAvatar& Create(Node& parent, BeachRankAvatars& loader, float size,
                                   Vec2 position);

    /// Null stands for nobody.
    void Bind(const RankItem* entry);
    /// Shows the texture's centred square, or without one the figure.
    void SetTexture(const std::shared_ptr<Texture>& texture);

protected:
    /// Also runs before the avatar is destroyed.
    void OnDisable() override;

private:
    Ref<RawImage> picture;
    Ref<Node> placeholder;
    Ref<Button> button;
    Ref<BeachRankAvatars> loader;
    std::string openId;
};

}  // namespace velmoria
