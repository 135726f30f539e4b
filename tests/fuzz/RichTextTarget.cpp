/*
 * Feeds arbitrary text to a rich-text label in a running engine, and fails on surplus characters,
 * a size that is not finite, or a logged error. One label serves all inputs, so each text replaces
 * the one before it.
 */
#include <cmath>

#include "engine/ui/Text.h"
#include "framework/ui/PeloraRichText.h"
#include "fuzz/Targets.h"
#include "support/EngineHarness.h"

namespace velmoria::fuzz {
namespace {

void Show(EngineHarness& harness, Text& label, std::string_view text) {
    label.SetText(std::string(text));
    // The parity of the length picks the overflow mode, so a given input takes the same one on
    // each run.
    label.SetOverflow(text.size() % 2 ? TextOverflow::Ellipsis : TextOverflow::Overflow);
    for (const bool wrap : {false, true}) {
        label.SetWordWrap(wrap);
        label.SetAutoSize(wrap);
        harness.Step();
        const TextLayout& shown = label.Shown();
        if (shown.characters.size() > text.size() + 1) Fail("More is shown than was written");
        // NaN or an infinity in one of the three makes the sum non-finite too, so one test covers
        // them all.
        if (!std::isfinite(shown.size.x + shown.size.y + label.Material().outlineWidth)) {
            Fail("The label has no finite size");
        }
    }
    if (const auto errors = harness.log.Errors(); !errors.empty()) Fail("{}", errors.front());
}

}  // namespace

Feed StartRichText() {
    const auto harness = std::make_shared<EngineHarness>();
    harness->StartEngine();
    Node& canvas = harness->Make(R"({"components": {"Canvas": {}}})");
    Node& node = harness->Make(R"({"size": [300, 90], "components": {"Text": {}}})", &canvas);
    node.Add<PeloraRichText>();
    return [harness, label = Ref(node.Get<Text>())](auto text) { Show(*harness, *label, text); };
}

}  // namespace velmoria::fuzz
