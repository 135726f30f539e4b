/*
 * Reads the two lists of nodes from the root's record, finds each node by the binding that carries
 * its id, and sets a sprite whose address is built from the node's name and the skin.
 */
#include "screens/level/PortGameTheme.h"

#include <algorithm>

#include <fmt/core.h>

#include "framework/core/PortGMState.h"
#include "framework/ui/PeloraNodeBinding.h"
#include "shell/binding/PortSpriteBinding.h"
#include "shell/config/PortConfig.h"

namespace velmoria::PortGameTheme {

void Apply(Node& root, std::string_view bg, std::string_view ui) {
    const auto candidates = root.GetAllInChildren<PeloraNodeBinding>();
    const auto dress = [&](std::string_view file, const Json& references, std::string_view skin) {
        for (const Json& reference : references.Items()) {
            // The id is looked up together with the file the record came from.
            const auto target = std::ranges::find_if(candidates, [&](const auto* candidate) {
                return candidate->Carries(file, reference["__id__"].AsInt(-1));
            });
            // A reference that no binding carries is passed over, and the rest are still dressed.
            if (target == candidates.end()) continue;
            Node& node = (*target)->GetNode();
            PortSpriteBinding::Set(node, SpriteAddress(node.name, skin));
        }
    };
    for (const PeloraNodeBinding* binding : candidates) {
        // Relies on the root's own bindings standing first among the candidates.
        if (&binding->GetNode() != &root) break;
        for (const Json& record : binding->Records()) {
            if (record["className"].AsString() != "GameUI") continue;
            dress(binding->sourceFile, record["bgSprites"], PortGMState::GetOverride("bg", bg));
            dress(binding->sourceFile, record["uiSprites"], PortGMState::GetOverride("ui", ui));
        }
    }
}

std::string SpriteAddress(std::string_view nodeName, std::string_view skin) {
    // A node named bg with skin 3 gives bg3.jpg; other names end in png.
    return fmt::format("{}uiSprites/game/{}{}.{}", PortConfig::Raw, nodeName, skin,
                       nodeName == "bg" ? "jpg" : "png");
}

}  // namespace velmoria::PortGameTheme
