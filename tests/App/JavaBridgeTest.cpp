/*
 * Tests the bridge between native code and Java against a real JVM inside the test process. A test
 * starts the VM, has it load the game's library, and then drives a Java helper class by method
 * name: some calls make Java answer, and "takeCalls" gives the requests that Java has received
 * since it was last asked. Answers change the game's state only once frames have run on the main
 * thread. Since a process gets one VM at most, each test is skipped if one was made before it.
 */
#include "App/JavaBridge.h"

#include <dlfcn.h>
#include <gmock/gmock.h>

#include <thread>

#include "App/JavaSupport.h"
#include "App/LoginType.h"
#include "App/PlatformImpl.h"
#include "tests/App/AccountNotices.h"
#include "tests/support/game/Journey.h"
#include "tests/support/game/StateTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// A real VM that checks every JNI call. A warning of its checks fails the test.
class JavaVm {
public:
    /// Why there can be none; null when there can.
    static const char* obstacle() {
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
        return "A JVM's own signal handling and memory do not mix with the sanitizers";
#endif
        return wasMade_ ? "A process can make one JVM only: run these tests through CTest" : nullptr;
    }

    explicit JavaVm(const std::string& classPath = ORVANTA_BUILD_DIR "/java-side.jar") {
        // Set before the attempt, so that a failed start counts too and later tests in this
        // process are skipped.
        wasMade_ = true;
        std::string texts[] = {
            "-Djava.class.path=" + classPath, "-Xcheck:jni", "-Xrs", "-Xint", "-XX:-UsePerfData", "vfprintf"};
        // The options only point into the texts, which therefore have to live until the VM is
        // created. The hook is attached to each, but it is the "vfprintf" option that makes the VM
        // print through it.
        std::vector<JavaVMOption> options;
        for (std::string& text : texts) options.push_back({text.data(), reinterpret_cast<void*>(&complain)});
        // JNI_FALSE makes the VM refuse to start on an option it does not know, rather than ignore
        // it.
        JavaVMInitArgs arguments{JNI_VERSION_1_6, jint(options.size()), options.data(), JNI_FALSE};
        void* const library = dlopen(ORVANTA_JVM_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
        const auto create = reinterpret_cast<decltype(&JNI_CreateJavaVM)>(dlsym(library, "JNI_CreateJavaVM"));
        if (!create || create(&vm, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) {
            throw std::runtime_error("no JVM could be started");
        }
    }
    /// Never returns while another thread is still attached.
    ~JavaVm() {
        // Cleared first, so that the bridge is not left holding a VM that is gone.
        java::setVm(nullptr);
        vm->DestroyJavaVM();
    }

    std::string call(const char* method, const std::string& argument = "") {
        // The frame takes the class, the argument and the result. This thread does not return to
        // Java, which would free them, so without the frame they would pile up with each call.
        env->PushLocalFrame(4);
        const jclass helper = env->FindClass("com/vun/orvanta/InvokeHelper");
        const jmethodID id = env->GetStaticMethodID(helper, method, "(Ljava/lang/String;)Ljava/lang/String;");
        const jobject result = env->CallStaticObjectMethod(helper, id, env->NewStringUTF(argument.c_str()));
        // A pending exception is first noted as a failure. ExceptionDescribe() then prints it and
        // also clears it, which has to happen before further JNI calls are made.
        EXPECT_FALSE(env->ExceptionCheck()) << method;
        env->ExceptionDescribe();
        // Copied into a native string before the frame is popped, which makes the result's
        // reference invalid.
        std::string text = java::toText(env, static_cast<jstring>(result));
        env->PopLocalFrame(nullptr);
        return text;
    }

    void loadLibrary() { call("load", ORVANTA_BUILD_DIR "/liborvanta.so"); }

    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;

private:
    static jint complain(FILE*, const char* format, va_list arguments) {
        char text[1024];
        const int length = vsnprintf(text, sizeof text, format, arguments);
        if (strcasestr(text, "warning")) ADD_FAILURE() << "The JVM says: " << text;
        std::cerr << text;
        // The full length, as vfprintf would return it, even when the text was cut to 1023
        // characters.
        return length;
    }

    static inline bool wasMade_ = false;
};

class JavaBridge : public StateTest {
protected:
    static constexpr uint64_t kEarlierAccount = 5;

    void SetUp() override {
        StateTest::SetUp();
        if (const char* reason = JavaVm::obstacle()) GTEST_SKIP() << reason;
    }

    void start() {
        // An account that no answer uses, so that a test can tell an untouched state (5) from a
        // changed one.
        playerState().getPlayerInfo().accountId = kEarlierAccount;
        jvm.emplace().loadLibrary();
        jvm->call("start");
    }

    void answer(const std::string& kind) {
        jvm->call("answer", kind);
        // An answer must not cause a new request to Java. The frames that follow let the main
        // thread act on the answer.
        EXPECT_EQ(jvm->call("takeCalls"), "");
        frames();
    }

    PlatformImpl& platform = *PlatformImpl::getInstance();
    // Optional, because the VM is made in the test's body: a skipped test must not make one, and
    // one test needs another class path.
    std::optional<JavaVm> jvm;
    AccountNotices notices;
};

TEST_F(JavaBridge, RequestsReachJavaOnceItHasGivenItsVm) {
    jvm.emplace().loadLibrary();
    EXPECT_THAT(log.text(), HasSubstr("JNI_OnLoad(), jniInitMethod() OK"));
    // Before "start" the bridge gives its fallbacks, "1.0" and an empty device id. They must not
    // be kept, as the real values are expected further down.
    EXPECT_EQ(androidGetAppVersion(), "1.0");
    EXPECT_EQ(androidGetDeviceIdJNI(), "");

    jvm->call("start");
    platform.retrieveGoogleAndGameCenterAuth();
    platform.requestFacebookLogin();
    platform.bindGoogleAndGameCenterAccount("1", "secret-token");
    platform.bindFacebookAccount("2", "secret-token");
    platform.requestUrl(UrlKind::Support, "http://help");
    platform.postADXInformation(true, -7);
    platform.requestSendEmail("mailto:a@b");
    androidRequestLoginServer();
    EXPECT_EQ(jvm->call("takeCalls"),
              "google;facebook;bindGoogle 1 secret-token;bindFacebook 2 secret-token;url 5 http://help;adx true -7;"
              "mailto:a@b;loginServer;");

    // Each value is asked for twice, but Java sees one call for each: the first real answer is
    // remembered.
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(platform.getAppVersion(), "3.1.4");
        EXPECT_EQ(androidGetDeviceIdJNI(), "phone-1");
    }
    EXPECT_EQ(jvm->call("takeCalls"), "version;device;");
    EXPECT_THAT(log.text(), Not(HasSubstr("secret-token")));
}

TEST_F(JavaBridge, SurvivesExceptionsNullsAndOddTexts) {
    start();
    platform.requestShowOffers();
    EXPECT_THAT(log.takeErrors(), HasSubstr("showOffers threw"));
    EXPECT_THAT(log.text(), Not(HasSubstr("secret-token")));
    EXPECT_EQ(androidGetExternalWritePath(), "data");

    // The number that Java reports matches the count of characters. "é🚀" gives 2 although the
    // rocket takes two UTF-16 units, and the cut-off sequence E4 B8 becomes a single U+FFFD, so
    // that "a" and it make 2. A null pointer arrives as an empty text.
    for (const char* user : {"é🚀", "a\xFF", "a\xE4\xB8", static_cast<const char*>(nullptr)})
        androidShowMetapsOffers(user);
    EXPECT_EQ(jvm->call("takeCalls"), "offers é🚀 2;offers a\uFFFD 2;offers a\uFFFD 2;offers  0;");

    answer("guest with nulls");
    // Zero rather than the earlier 5 shows that the answer with nulls was acted on and not
    // dropped.
    EXPECT_EQ(playerState().getVunId(), 0u);
}

TEST_F(JavaBridge, ANativeThreadLeavesNoReferencesAndIsDetached) {
    start();
    std::thread([this] {
        EXPECT_EQ(platform.requestRemainSpace(), 4321);
        // Local references left behind would add up over the rounds until the VM's checks warn,
        // which fails the test. If the thread stayed attached, the VM's destructor would hang.
        for (int time = 0; time < 200; ++time) {
            platform.bindFacebookAccount("1", "key");
            EXPECT_EQ(androidGetAppVersion(), "3.1.4");
        }
    }).join();
}

TEST_F(JavaBridge, WithoutTheClassEveryCallFallsBack) {
    // The class path leads to no helper class, so Java cannot load the library here. The test
    // calls JNI_OnLoad() itself and then sets the VM by hand, so that the calls below get as far
    // as looking for the class.
    jvm.emplace("/nowhere");
    EXPECT_EQ(JNI_OnLoad(jvm->vm, nullptr), JNI_VERSION_1_6);
    EXPECT_THAT(log.takeErrors(), HasSubstr("error2"));
    java::setVm(jvm->vm);
    platform.retrieveGuestAuth();
    EXPECT_EQ(platform.requestRemainSpace(), 0);
    EXPECT_EQ(platform.getAppVersion(), "1.0");
    EXPECT_THAT(log.text(), HasSubstr("INIT invokeHelperCls failed"));
}

TEST_F(JavaBridge, AnAnswerFromAJavaThreadWaitsForTheMainThread) {
    start();
    rememberLoginType(LoginType::Ask);
    jvm->call("setGuest", "42 secret-token");
    platform.retrieveGuestAuth();
    EXPECT_EQ(jvm->call("takeCalls"), "guest;");
    // Java has been asked, but account and login type must stay as they were until frames() runs.
    EXPECT_EQ(playerState().getVunId(), kEarlierAccount);
    EXPECT_EQ(rememberedLoginType(), LoginType::Ask);
    frames();
    EXPECT_EQ(playerState().getVunId(), 42u);
    EXPECT_EQ(net().loginData().sessionKey, "secret-token");
    EXPECT_EQ(rememberedLoginType(), LoginType::Guest);

    answer("facebook");
    EXPECT_EQ(playerState().getVunId(), 0u);
    EXPECT_EQ(playerState().getRegetstName(), "é🚀\uFFFD");
    EXPECT_EQ(rememberedLoginType(), LoginType::Facebook);
    answer("friends");
    answer("guest failed");
    EXPECT_THAT(log.text(), testing::AllOf(HasSubstr("friend VunId=12"), HasSubstr("GuestLoginFailed!"),
                                           Not(HasSubstr("secret-token"))));
}

TEST_F(JavaBridge, AccountChangesAndBindingsAreAnnounced) {
    start();
    // With the flag set, the answers are announced as changes and the account stays 5. The
    // successful Google answer still changes the remembered login type.
    MainUICtrl::s_bIsChangeAccount = true;
    for (const char* kind : {"google", "facebook cancelled", "google failed"}) answer(kind);
    // The id is the largest uint64_t, which Java's signed long can only hold as -1, so it shows
    // that no bits are lost on the way.
    EXPECT_THAT(notices.take(),
                ElementsAre("change 1 18446744073709551615 " + std::string(31, 'n') + ' ' + std::string(127, 't'),
                            "change -1 0  ", "change 0 0  "));
    EXPECT_EQ(playerState().getVunId(), kEarlierAccount);
    EXPECT_EQ(rememberedLoginType(), LoginType::Google);

    answer("bindings");
    EXPECT_THAT(notices.take(),
                ElementsAre("bind 0 Google service not available", "bind 0 Bind Account Error!", "bind 1 ", "bind 1 "));
}

using JavaBridgeJourney = Journey;

TEST_F(JavaBridgeJourney, AGuestWhomJavaSignsInReachesTheGameServer) {
    if (const char* reason = JavaVm::obstacle()) GTEST_SKIP() << reason;
    JavaVm jvm;
    jvm.loadLibrary();
    jvm.call("start");
    PlatformImpl::setInstance(nullptr);
    const sandbox::Credentials guest = server.addAccount(Profile::Established);
    // Java signs in with the id and key of an account that the sandbox knows, so the one login
    // counted below must have come through Java.
    jvm.call("setGuest", engine::concat(guest.accountId, ' ', guest.sessionKey));

    launch();
    player.tapAt({480, 320});
    finishLoading();
    EXPECT_EQ(server.logins(), 1);
    EXPECT_EQ(playerState().getVunId(), guest.accountId);
    EXPECT_THAT(jvm.call("takeCalls"), HasSubstr("guest;adx "));
    EXPECT_THAT(log.text(), Not(HasSubstr(guest.sessionKey)));
}

}  // namespace
