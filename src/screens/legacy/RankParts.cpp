/*
 * Sets up the medal, name and avatar picture of a leaderboard entry, leaving it to the caller to
 * place the downloaded sprite.
 */
#include "screens/legacy/RankParts.h"

#include "engine/io/PictureDownload.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/platform/RankItem.h"

namespace velmoria::legacy {
namespace {

constexpr float NameFontSize = 25;
constexpr float DownloadSeconds = 10;

}  // namespace

void ShowMedal(std::int64_t rank, const Medals& medals, Image& medal, Text& number) {
    // Ranks count from 1: with three medals, ranks 1 to 3 use indices 0 to 2, while 0 and 4 get
    // none.
    const bool won = rank >= 1 && rank <= std::ssize(medals);
    medal.GetNode().SetActive(won);
    if (won) medal.SetSprite(medals[rank - 1].get());
    number.SetColor(won ? Color::White : Color::Black);
}

void ShowName(const std::string& name, Text& label) {
    label.SetRichText(false);
    label.SetText(RankItem::FormatName(name));
    // An empty name leaves the label's font size as it was.
    if (!name.empty()) label.SetFontSize(NameFontSize);
}

Task<Sprite> DownloadAvatar(Object& /*owner*/, std::string url) {
    if (!PictureDownload::IsWebAddress(url)) co_return Sprite{};
    PictureDownload download(url, DownloadSeconds);
    co_await Until([&download] { return download.Poll(); });
    co_return Sprite{download.Picture()};
}

}  // namespace velmoria::legacy
