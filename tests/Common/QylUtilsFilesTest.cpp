/*
 * Downloads run against a real HTTP server on a thread of the test's own, and what they leave in
 * the writable folder is then compared. The first part of the path picks how the server answers:
 * an error, a redirect, a broken transfer, silence, a short text or the long `news`. The last part
 * becomes the file's name under data/. The constructor returns once the server is running, and the
 * destructor frees a waiting answer before it stops the server. The last test needs no server and
 * copies files within the folder.
 */
#include <httplib.h>

#include <filesystem>
#include <future>

#include "Common/QylUtils.h"
#include "engine/core/Files.h"
#include "tests/support/StageTest.h"

namespace {

using httplib::Request, httplib::Response;

class DownloadTest : public StageTest {
protected:
    // Long enough that a slow machine does not fail a download that should succeed.
    static constexpr int kPatienceMs = 30'000;

    DownloadTest() {
        // A proxy that nobody answers: requests to this machine's own address pass it by.
        setenv("http_proxy", "http://127.0.0.1:9", true);
        // With these set, the environment could exempt the address from the proxy, and the tests
        // would no longer show that the download does so itself.
        unsetenv("no_proxy");
        unsetenv("NO_PROXY");
        server_.Get("/lost/.*", [](const Request&, Response& answer) {
            answer.status = 404;
            answer.set_content("Not found", "text/plain");
        });
        // The target would be answered with `news` by the last handler, so a download that
        // followed the redirect would report success.
        server_.Get("/moved/.*", [](const Request&, Response& answer) { answer.set_redirect("/elsewhere"); });
        server_.Get("/cut/.*", [](const Request&, Response& answer) {
            // Announces 100 bytes, sends 4 and gives up, so the client sees an answer that ends
            // too early.
            answer.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write("half", 4);
                return false;
            });
        });
        // Holds the answer back until the destructor sets the promise. A promise hands out its
        // future once, so a test can make one such request only.
        server_.Get("/silent/.*", [this](const Request&, Response&) { ended_.get_future().wait(); });
        server_.Get("/short/.*", [](const Request&, Response& answer) { answer.set_content("short", "text/plain"); });
        // Handlers are tried in the order they were added, so this one for all paths has to come
        // last.
        server_.Get(".*", [this](const Request&, Response& answer) { answer.set_content(news, "text/plain"); });
        // The system picks a free port. If none can be bound, the result is not positive and the
        // loop below is skipped instead of waiting for a server that never starts.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (port_ > 0 && !server_.is_running()) std::this_thread::yield();
    }

    ~DownloadTest() override {
        // Has to come first: a handler still waiting in /silent/ would otherwise keep the server's
        // thread from ending, and join() would hang.
        ended_.set_value();
        server_.stop();
        thread_.join();
        unsetenv("http_proxy");
    }

    bool download(std::string_view path, int timeoutMs = kPatienceMs) {
        return QylUtils::GetHttpFile(engine::concat("http://127.0.0.1:", port_, path), timeoutMs);
    }

    // "none" stands for a file that is missing, which differs from an empty one.
    std::string stored() { return engine::files().read(folder.path("data/bulletin.txt")).value_or("none"); }

    /// Long enough to come in many pieces.
    const std::string news = std::string(100'000, 'n') + '\0' + "end";

private:
    httplib::Server server_;
    std::promise<void> ended_;
    std::thread thread_;
    int port_ = 0;
};

TEST_F(DownloadTest, OnlyAWholeGoodAnswerReplacesTheFile) {
    EXPECT_FALSE(download("/lost/bulletin.txt"));
    EXPECT_EQ(stored(), "none");
    ASSERT_TRUE(download("/news/bulletin.txt"));
    // The file now holds `news`, and each failed download must leave it whole, even the one that
    // had already received some bytes.
    for (const char* path : {"/lost/bulletin.txt", "/moved/bulletin.txt", "/cut/bulletin.txt"}) {
        EXPECT_FALSE(download(path)) << path;
        // A plain comparison keeps 100,000 characters out of the message if it fails.
        EXPECT_TRUE(stored() == news) << path;
    }
    EXPECT_TRUE(download("/short/bulletin.txt"));
    // The new text is much shorter than the old one, so nothing of the old may remain behind it.
    EXPECT_EQ(stored(), "short");
}

// Cut to whole seconds, 200 milliseconds would be 0, so the limit has to be kept in the finer
// unit.
TEST_F(DownloadTest, ATimeOutBelowASecondStillEndsTheWait) { EXPECT_FALSE(download("/silent/bulletin.txt", 200)); }

TEST_F(DownloadTest, NothingIsWrittenOutsideTheWritableFolder) {
    // The last part of these paths is empty, "." or "..", none of which can name a file.
    for (const char* path : {"/", "/a/.", "/a/.."}) EXPECT_FALSE(download(path)) << path;
    // The escaped slash is not decoded, so "..%2Fout" is one harmless-looking name and not a way
    // up.
    EXPECT_TRUE(download("/a/..%2Fout"));
    // The name is what follows the last slash of the whole address, query included, so this one is
    // stored as "out".
    EXPECT_TRUE(download("/a?name=../../out"));
    std::set<std::string> written;
    // Walks the whole folder, directories included, so a file that landed beside data/ would show
    // up in the set.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
        written.insert(entry.path().lexically_relative(folder.path()));
    }
    EXPECT_EQ(written, (std::set<std::string>{"data", "data/..%2Fout", "data/out"}));
}

using QylUtilsFilesTest = StageTest;

TEST_F(QylUtilsFilesTest, CopiesThroughTheSearchPaths) {
    folder.write("source", std::string(3000, 'x'));
    const std::string copy = folder.write("copy", "old");
    // A missing source must leave the target alone, and a file copied onto itself must not be
    // emptied first: the 3 bytes of "old" are still there after both.
    QylUtils::CopyFile("absent", "copy");
    QylUtils::CopyFile("copy", "copy");
    EXPECT_EQ(QylUtils::getFileSize(copy), 3u);
    QylUtils::CopyFile("source", "copy");
    EXPECT_EQ(QylUtils::getFileSize(copy), 3000u);
    EXPECT_TRUE(QylUtils::isFileExist(copy));
    EXPECT_FALSE(QylUtils::isFileExist(folder.path("absent")));
    EXPECT_EQ(QylUtils::getFileSize(folder.path("absent")), 0u);
}

}  // namespace
