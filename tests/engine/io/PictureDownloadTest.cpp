/*
 * Fetches pictures from servers on the loopback interface and checks the decoded size or the error
 * text. Fetch polls a PictureDownload to its end and folds both outcomes into one string, so one
 * table of paths and expected substrings covers success and failure alike. The fixture hands its
 * own CurlNetwork to the host before the engine starts.
 */
#include <chrono>
#include <cstdio>
#include <thread>

#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/Text.h"
#include "engine/io/PictureDownload.h"
#include "engine/render/Texture.h"
#include "support/EngineHarness.h"
#include "support/LoopbackServer.h"

namespace velmoria {
namespace {

using testing::HasSubstr;

class PictureDownloadTest : public testing::Test, public EngineHarness {
protected:
    PictureDownloadTest() {
        // curl takes proxy settings from the environment; without this exception a configured
        // proxy would receive the requests meant for the loopback server.
        setenv("no_proxy", "127.0.0.1", 1);
        host.networkInUse = &network;
        StartEngine();
    }

    // The picture's size, or the error.
    static std::string Fetch(const std::string& url, float timeoutSeconds = 30) {
        PictureDownload download(url, timeoutSeconds);
        while (!download.Poll()) std::this_thread::sleep_for(std::chrono::microseconds(200));
        const auto& picture = download.Picture();
        return picture ? fmt::format("{}x{}", picture->Width(), picture->Height())
                       : download.Error();
    }

    CurlNetwork network;
    const std::string png = Bitmap(3, 2).EncodePng();
};

TEST_F(PictureDownloadTest, GetsPicturesOverHttpAndNothingElse) {
    const TemporaryFolder folder;
    const std::string file = "file://" + (folder.Path() / "private.png").string();
    // A real picture lies here, so a download that did follow the file URL would report "3x2" and
    // fail the test.
    WriteFile(folder.Path() / "private.png", png);
    // /missing and /heavy both begin with or contain the valid PNG, so the status and the byte
    // count have to decide, not the decoder. /vast is one plain colour and compresses well: its
    // 2049 x 2048 pixels are refused, not its bytes.
    const LoopbackServer server(
        {{"/picture", LoopbackServer::Ok(png)},
         {"/moved", LoopbackServer::Redirect("/picture")},
         {"/to-file", LoopbackServer::Redirect(file)},
         {"/to-ftp", LoopbackServer::Redirect("ftp://127.0.0.1:1/")},
         {"/circle", LoopbackServer::Redirect("/circle")},
         {"/missing", "HTTP/1.0 404 Not Found\r\n\r\n" + png},
         {"/page", LoopbackServer::Ok("<html>")},
         {"/heavy", LoopbackServer::Ok(png + std::string(PictureDownload::MaxBytes, ' '))},
         {"/large", LoopbackServer::Ok(Bitmap(2047, 3).EncodePng())},
         {"/vast", LoopbackServer::Ok(Bitmap(2049, 2048).EncodePng())}});

    // /large is scaled down: a quarter of 2047 x 3 is 511.75 x 0.75, which arrives as 512 x 1, so
    // the short side does not vanish.
    const std::pair<const char*, const char*> cases[] = {
        {"/picture", "3x2"},     {"/moved", "3x2"},        {"/to-file", "protocol"},
        {"/to-ftp", "protocol"}, {"/circle", "redirects"}, {"/missing", "404"},
        {"/page", "PNG"},        {"/heavy", "too large"},  {"/vast", "refused"},
        {"/large", "512x1"}};
    for (const auto& [path, expected] : cases) {
        EXPECT_THAT(Fetch(server.Url(path)), HasSubstr(expected)) << path;
    }
    EXPECT_THAT(Fetch(file), HasSubstr("protocol"));
}

TEST_F(PictureDownloadTest, ASilentServerTimesOutAndAnAbortDisturbsNoOtherDownload) {
    const LoopbackServer server({{"/picture", LoopbackServer::Ok(png)}});
    // Held in an optional so that reset() can destroy it while its request is still open, before
    // the last fetch uses the same network.
    std::optional<PictureDownload> aborted(std::in_place, server.Url("/silent"), 30);
    EXPECT_THAT(Fetch(server.Url("/silent"), 0.05f), HasSubstr("Timeout"));
    EXPECT_FALSE(aborted->Poll());
    aborted.reset();
    EXPECT_EQ(Fetch(server.Url("/picture")), "3x2");
}

TEST_F(PictureDownloadTest, RefusesACertificateThatNobodyVouchesFor) {
    const TemporaryFolder folder;
    WriteFile(folder.Path() / "picture", png);
    const std::string command = fmt::format(
        "cd '{}' && exec 2>/dev/null && openssl req -x509 -newkey ed25519 -nodes -keyout key "
        "-out cert -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 && "
        "timeout 30 openssl s_server -key key -cert cert -WWW -naccept 1 -accept 127.0.0.1:0",
        folder.Path().string());
    const std::unique_ptr<FILE, int (*)(FILE*)> server(popen(command.c_str(), "r"), pclose);
    int port = 0;
    for (char line[200]; port == 0 && std::fgets(line, sizeof line, server.get());) {
        port = ParseInt(Split(line, ':').back()).value_or(0);
    }
    ASSERT_NE(port, 0);
    EXPECT_THAT(Fetch(fmt::format("https://127.0.0.1:{}/picture", port)), HasSubstr("certificate"));
}

}  // namespace
}  // namespace velmoria
