/*
 * Tests the JSON loader against a small web server on loopback that runs on its own threads. A
 * load starts at once, but its completion is called from the scheduler's update, so the tests have
 * to turn the scheduler themselves and can check which thread it happens on. The page "/slow"
 * holds a request open for as long as the site lives, which gives time-outs, abandoned loaders and
 * process exit something to interrupt.
 */
#include "App/JsonWebLoader.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/x509.h>

#include <future>

#include "App/JsonView.h"
#include "engine/core/Scheduler.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace std::chrono_literals;

/// Serves a few pages on loopback. The one called "/slow" does not answer until the site ends.
class Site {
public:
    explicit Site(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : server_(std::move(server)) {
        // One request for each connection, so that no idle connection keeps the server busy when
        // it is to stop.
        server_->set_keep_alive_max_count(1);
        // The future is shared because the handler has to be copyable and several requests may
        // wait on it at once.
        server_->Get("/(.*)", [this, end = ending_.get_future().share()](const httplib::Request& request,
                                                                         httplib::Response& response) {
            ++requests;
            if (request.path == "/slow") end.wait();
            if (request.has_param("to")) return response.set_redirect(request.get_param_value("to"));
            const std::string body = request.path == "/page" ? "<html>" : R"({"word":"hello"})";
            // The padding is 5 × 1,048,576 = 5,242,880 spaces. The body remains valid JSON, so a
            // refusal can only be due to its size.
            response.set_content(request.path == "/huge" ? body + std::string(5 << 20, ' ') : body, "text/plain");
        });
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        // Waits for the server to run, so that neither a request nor stop() can come too early.
        eventually([this] { return server_->is_running(); });
    }
    ~Site() {
        // Has to come first: a handler still waiting in "/slow" would keep the server's thread
        // from ending, and join() would hang.
        ending_.set_value();
        server_->stop();
        thread_.join();
    }

    std::string url(std::string_view path, std::string_view scheme = "http") const {
        return engine::concat(scheme, "://127.0.0.1:", port_, path);
    }

    std::atomic<int> requests = 0;

private:
    std::promise<void> ending_;
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::thread thread_;
};

/// The answer's word, or "none".
std::string load(const std::string& address, std::chrono::milliseconds timeOut = JsonWebLoader::kTimeOut) {
    engine::Object target;
    std::optional<std::thread::id> completedOn;
    // The reference keeps the loader alive through the drain below, which would otherwise let go
    // of it before it completes.
    const engine::Ref<JsonWebLoader> loader =
        JsonWebLoader::loadJSON(address, {&target, [&] { completedOn = std::this_thread::get_id(); }}, timeOut);
    engine::pool::drain();
    eventually([&] {
        engine::scheduler().update(0);
        return completedOn.has_value();
    });
    // Fails as well when the completion was never called, since the optional is then empty.
    EXPECT_EQ(completedOn, std::this_thread::get_id());
    return JsonView(loader->getResultJSONSynchronous())["word"].text().value_or("none");
}

TEST(JsonWebLoader, CompletesOnTheMainThreadWithTheAnswerOrWithout) {
    const LogCapture log;
    const Site site;
    EXPECT_EQ(load(site.url("/json")), "hello");
    EXPECT_EQ(load(site.url("/moved?to=/json")), "hello");
    EXPECT_EQ(load(site.url("/page?m_pass=hunter2")), "none");
    EXPECT_EQ(load(site.url("/huge")), "none");
    // The page cannot answer while the site lives, so only the time-out of 50 ms can end this
    // load.
    EXPECT_EQ(load(site.url("/slow?m_pass=hunter2"), 50ms), "none");
    EXPECT_EQ(load("not an address?m_pass=hunter2"), "none");
    EXPECT_THAT(log.text(), testing::Not(testing::HasSubstr("hunter2")));

    EXPECT_EQ(JsonView(JsonWebLoader::loadJSONSynchronous(site.url("/json"))->getResultJSON())["word"].text(), "hello");
    // A page that is not JSON gives no loader at all, not one with an empty result.
    EXPECT_EQ(JsonWebLoader::loadJSONSynchronous(site.url("/page")), nullptr);
    engine::pool::drain();
}

TEST(JsonWebLoader, RefusesACertificateThatNobodyVouchesFor) {
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    // Valid from a minute ago until an hour from now, so the dates are no reason to refuse it. It
    // names itself as its issuer, which no trusted authority confirms.
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    const LogCapture log;
    const Site site(std::make_unique<httplib::SSLServer>(certificate.get(), key.get()));
    EXPECT_EQ(load(site.url("/json", "https")), "none");
    EXPECT_THAT(log.text(), testing::HasSubstr("certificate"));
    // The connection fails during the handshake, so the request never reaches the handler that
    // counts.
    EXPECT_EQ(site.requests, 0);
}

TEST(JsonWebLoader, OneThatIsLetGoNeverCompletes) {
    const Site site;
    engine::Object target;
    const engine::Callback<> completion(&target, [] { ADD_FAILURE(); });
    // The time-out of an hour keeps this load from ending by itself during the test.
    JsonWebLoader::loadJSON(site.url("/slow"), completion, 1h);
    EXPECT_TRUE(JsonWebLoader::loadJSON(site.url("/json"), completion)->getResultJSON());
    ASSERT_TRUE(eventually([&] { return site.requests == 2; }));
    // Nothing else holds the two loaders, so the drain lets them go. The second already has its
    // answer, and the update is where its completion would be called.
    engine::pool::drain();
    engine::scheduler().update(0);
}

TEST(JsonWebLoaderDeathTest, TheProcessCanExitDuringARequest) {
    // This style runs the test binary afresh for the child, rather than going on in a fork of a
    // process that may have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto exitDuringRequest = [] {
        const Site site;
        JsonWebLoader::loadJSON(site.url("/slow"), nullptr, 1h);
        eventually([&] { return site.requests == 1; });
        // exit() does not destroy local objects, so the site lives on and the request is still
        // unanswered while the process shuts down.
        std::exit(0);
    };
    EXPECT_EXIT(exitDuringRequest(), testing::ExitedWithCode(0), "");
}

}  // namespace
