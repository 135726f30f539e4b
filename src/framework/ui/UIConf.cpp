/*
 * Fills one registry record from its fields and works out the address of the view's template. An
 * unknown view id or asset folder fails the read.
 */
#include "framework/ui/UIConf.h"

#include "base/Log.h"
#include "engine/assets/Fields.h"

namespace velmoria {

void UIConf::ReadFields(Fields& fields) {
    const auto name = fields.Get<std::string>("uiid");
    const std::optional<UIID> id = UIIDNamed(name);
    if (!id) Fail("\"{}\" is no view id", name);
    uiid = *id;

    // Without the key, the record keeps the folder it already has.
    const auto folder = fields.Get("bundleName", std::string(GetBundleName()));
    const std::optional<IGameBundle> bundle = GameBundleNamed(folder);
    if (!bundle) Fail("\"{}\" is no asset folder", folder);
    bundleName = *bundle;

    using enum OrderLayer;
    fields.Read("zIndex", zIndex,
                {{"Main", Main},
                 {"special", special},
                 {"pop", pop},
                 {"top", top},
                 {"pop2", pop2},
                 {"tip", tip},
                 {"guide", guide},
                 {"touch", touch},
                 {"Log", Log}});
    fields.Read("showMult", showMult);
    fields.Read("prefabAddress", prefabAddress);
}

std::string UIConf::GetAddress() const {
    if (!prefabAddress.empty()) return prefabAddress;
    // No slash is put after AddressRoot. PanelHome in a folder `a` gives AddressRoot followed by
    // `a/PanelHome.prefab`.
    return fmt::format("{}{}/{}.prefab", AddressRoot, GetBundleName(), GetName());
}

}  // namespace velmoria
