// What PortLoading puts on the screen: the loading root as an opaque cover with its status and its
// way home, or the transparent shield. Without a UI manager or a loading root it shows nothing.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace velmoria {

class LoadingCover {
public:
    /// The UI manager's loading root, or null.
    static Node* Root();

    void Show(Node* root);
    /// Takes the cover away, and leaves the shield in its place or not.
    void Hide(bool shielded);
    bool IsShown() const { return loadingArtworkVisible; }

    void SetAlpha(float alpha) const;
    /// Only while the cover is shown.
    void SetProgress(float progress, const std::string& status) const;
    void ShowReturnButton() const;
    void HideReturnButton() const;

private:
    void SetInputShield(bool visible);

    Ref<Node> inputShield;
    bool loadingArtworkVisible = false;
};

}  // namespace velmoria
