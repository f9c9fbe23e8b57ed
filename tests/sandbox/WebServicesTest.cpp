/*
 * Tests the sandbox's web services over HTTP, and the program that serves them. fetch makes one
 * GET request and wraps the body in an Answer, which looks up a value by its path and gives it as
 * text. The SandboxWeb tests run a server in this process and change its web settings between
 * requests. The last test starts the built program as a child and judges it by its output and exit
 * codes.
 */
#include <cjson/cJSON.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <csignal>

#include "sandbox/Server.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/game/GameTest.h"

using testing::HasSubstr;

namespace {

/// A JSON answer, whose values are found by paths such as "result/0/vunid".
struct Answer {
    // Empty when the request failed, and each lookup then gives "(none)".
    std::string body;

    std::string operator[](const std::string& path) const {
        // Parsed anew for each lookup and freed on return, after the value found has been copied
        // into the result. Text that is not JSON gives a null root, which cJSON's lookups pass
        // along as null.
        const std::unique_ptr<cJSON, void (*)(cJSON*)> root(cJSON_Parse(body.c_str()), cJSON_Delete);
        const cJSON* node = root.get();
        std::istringstream keys(path);
        for (std::string key; std::getline(keys, key, '/');) {
            // The container decides how a key is read. In "result/0/vunid" the 0 is an index,
            // because result holds an array; in an object it would be a member's name. A key for
            // an array must be a number, or std::stoi throws.
            node =
                cJSON_IsArray(node) ? cJSON_GetArrayItem(node, std::stoi(key)) : cJSON_GetObjectItem(node, key.c_str());
        }
        // The mark keeps numbers and strings apart: the number 1 reads "#1" and the string "1"
        // reads "1". A fraction is cut off by valueint.
        if (cJSON_IsNumber(node)) return engine::concat('#', node->valueint);
        return cJSON_IsString(node) ? node->valuestring : "(none)";
    }
};

Answer fetch(const std::string& url, const std::string& path) {
    const auto response = httplib::Client(url).Get(path);
    // Only a failed request is told apart here. The status is not looked at, so the body of an
    // error is read like any other.
    return {response ? response->body : ""};
}

constexpr const char* kConfiguration = "/appconf/1014309904/server_config";

class SandboxWeb : public GameTest {
protected:
    Answer get(const std::string& path) { return fetch(server.servicesUrl(), path); }

    sandbox::Server server;
};

TEST_F(SandboxWeb, TheConfigurationFollowsItsSettings) {
    Answer answer = get(kConfiguration);
    EXPECT_EQ(answer["isMaintain"], "0");
    EXPECT_EQ(answer["loginServer/0/host"], engine::concat("127.0.0.1:", server.port(sandbox::Port::Login)));

    // Setting a notice is enough to turn maintenance on. Its quotes check that the text is escaped
    // in the JSON.
    server.web()->maintenanceNotice = "Back \"soon\"";
    server.web()->update = {"2.1.0", "2.0.0", "market://orvanta", "New ships"};
    answer = get(kConfiguration);
    EXPECT_EQ(answer["isMaintain"], "1");
    EXPECT_EQ(answer["maintainMsg"], "Back \"soon\"");
    EXPECT_EQ(answer["clientUpdate/version"], "2.1.0");
    EXPECT_EQ(answer["clientUpdate/minVersion"], "2.0.0");

    server.web()->outage = true;
    EXPECT_EQ(get(kConfiguration)["isMaintain"], "(none)");
}

TEST_F(SandboxWeb, ServesFilesWithTheirLength) {
    // The length is given because the text holds a zero byte, at which a plain literal would end
    // after "a".
    const std::string bytes("a\0b", 3);
    server.web()->files["/update/ship/1.png"] = bytes;
    httplib::Client client(server.servicesUrl());
    EXPECT_EQ(client.Head("/update/ship/1.png")->get_header_value("Content-Length"), "3");
    EXPECT_EQ(client.Get("/update/ship/1.png")->body, bytes);
    EXPECT_EQ(client.Get("/update/ship/2.png")->status, 404);
    // Only the path that was not found is noted, not the two requests that were served.
    EXPECT_THAT(server.web()->unanswered, testing::ElementsAre("/update/ship/2.png"));
}

TEST_F(SandboxWeb, AGuestSignsInBindsAndComesBackByName) {
    // Supplies the middle letter of "abc": m_guest is a, the signing key is b and m_key is c.
    server.web()->signingKey = "b";
    const std::string signedLogin =  // the digest is that of "abc"
        "/public/guest_user_login_vun?m_guest=a&m_key=c&m_data=900150983cd24fb0d6963f7d28e17f72";
    // One character more makes the digest wrong, and no account comes back.
    EXPECT_EQ(get(signedLogin + "0")["result/0/vunid"], "(none)");
    const Answer guest = get(signedLogin);
    const std::string id = guest["result/0/vunid"], key = guest["result/0/access_key"];
    EXPECT_EQ(guest["result/0/hasbind"], "0");
    EXPECT_EQ(get("/public/CheckHasBind?m_id=" + id)["result/0/return"], "0");

    // %26 is an encoded ampersand, so the password is "p&q". The last login below, with "p" alone,
    // would succeed if the server split the password there.
    const std::string bind = "/public/GuestBindVUNAccountByKey?m_name=Ada&m_pass=p%26q&access_key=";
    EXPECT_EQ(get(bind + "stale")["result/0/result"], "0");
    EXPECT_EQ(get(bind + key)["result/0/result"], "1");
    EXPECT_EQ(get("/public/CheckHasBind?m_id=" + id)["result/0/return"], "1");
    // The same sign-in as before, now with the binding showing.
    EXPECT_EQ(get(signedLogin)["result/0/hasbind"], "1");
    EXPECT_EQ(get("/public/getUserInfoByVunId?m_id=" + id)["result/0/username"], "Ada");
    EXPECT_EQ(get("/public/vun_login?m_name=Ada&m_pass=p%26q")["result/vunid"], id);
    EXPECT_EQ(get("/public/vun_login?m_name=Ada&m_pass=p")["errCode"], "#1");
}

TEST_F(SandboxWeb, ANameIsRegisteredOnce) {
    const std::string signUp = "/public/vun_register?m_name=Ada&m_pass=one&m_pass2=";
    // The two passwords differ, so this must fail and leave the name free for the next request.
    EXPECT_EQ(get(signUp + "two")["result/login"], "0");
    const Answer registered = get(signUp + "one");
    EXPECT_EQ(registered["errCode"], "#0");
    EXPECT_THAT(get(signUp + "one")["errStr"], HasSubstr("taken"));
    // Logging in gives the same access key that registering gave.
    EXPECT_EQ(get("/public/vun_login?m_name=Ada&m_pass=one")["result/access_key"], registered["result/access_key"]);
}

TEST(SandboxProgram, ServesUntilItIsEnded) {
    const std::string program = ORVANTA_BUILD_DIR "/orvanta-sandbox";
    ChildProcess running({program, "--new-player"});
    // The address is the first line printed, so wait for a line end before cutting it out.
    ASSERT_TRUE(running.says("\n"));
    const std::string url = running.output().substr(0, running.output().find('\n'));
    EXPECT_EQ(fetch(url, "/public/vun_register?m_name=Ada&m_pass=x&m_pass2=x")["result/login"], "1");

    // The port is what follows the last colon, since the scheme has a colon too. The running
    // program already holds it, so a second one must end with 1.
    EXPECT_EQ(ChildProcess({program, "--port", url.substr(url.rfind(':') + 1)}).waitForExit(), 1);
    // Beyond 65535, the highest port there is: a bad argument ends with 2, unlike a port in use.
    EXPECT_EQ(ChildProcess({program, "--port", "70000"}).waitForExit(), 2);
    EXPECT_EQ(ChildProcess({program, "--help"}).waitForExit(), 0);

    running.signal(SIGTERM);
    EXPECT_EQ(running.waitForExit(), 0);
    // Compared after the exit, when the output is complete: the address must be all that was
    // printed.
    EXPECT_EQ(running.output(), url + "\n");
}

}  // namespace
