// Where a line of Chinese, Japanese, Korean or Latin text may be broken.
#pragma once

namespace velmoria {

/// A space, which hangs beyond the end of a line instead of starting the next.
bool IsBreakingSpace(char32_t character);
/// Punctuation that never starts a line.
bool IsClosingPunctuation(char32_t character);
/// Whether a line may end with `before` and the next begin with `after`.
bool CanBreakBetween(char32_t before, char32_t after);

}  // namespace velmoria
