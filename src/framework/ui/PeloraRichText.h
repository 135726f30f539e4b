// Turns an outline tag in a label's text, such as <outline color=#246099 width=2>, into the label's
// outline, and takes the tag out.
#pragma once

#include <string>

#include "engine/ui/Text.h"

namespace velmoria {

class PeloraRichText : public Component {
public:
    void Apply();
    void ReadFields(Fields& fields) override;

    /// The text as the last run left it.
    std::string lastText;
    /// The node's own when not set.
    Ref<Text> label;

protected:
    void OnEnable() override { Apply(); }
    void LateUpdate() override;
};

}  // namespace velmoria
