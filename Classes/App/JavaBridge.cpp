/*
 * Carries the game's requests to static Java methods, and turns a failure on the way into no
 * effect or a fallback value. Each exported function works through a temporary Call on one entry
 * of the method table: its constructor gets the thread's environment, looks up whatever is still
 * unknown and opens a frame for local references, and its destructor closes that frame. The VM,
 * the class and the device id sit in one shared Bridge under its mutex. Until setVm has stored a
 * VM, no Call becomes ready.
 */
#include "App/JavaBridge.h"

#include <mutex>

#include "App/JavaSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace {

constexpr const char* kClassName = "com/vun/orvanta/InvokeHelper";
constexpr const char* kGivesText = "()Ljava/lang/String;";
constexpr const char* kTakesText = "(Ljava/lang/String;)V";
constexpr const char* kTakesTwoTexts = "(Ljava/lang/String;Ljava/lang/String;)V";

// One row of the table below. The id stays null until findMethod succeeds and is then kept.
// `logName` takes its default from `name`, so it must be declared after it.
struct Method {
    const char* name;
    const char* signature;
    const char* logName = name;
    jmethodID id = nullptr;
};

Method guestLogin{"RequestGuestLogin", "()V", "requestGuestLogin"};
Method googleLogin{"RequestGoogleLogin", "()V"};
Method facebookLogin{"RequestFacebookLogin", "()V"};
Method bindGoogle{"RequestBindGoogleAccount", kTakesTwoTexts};
Method bindFacebook{"RequestBindFacebookAccount", kTakesTwoTexts};
Method loginServer{"GetLoginServer", "()V"};
Method loadUrl{"LoadURL", "(ILjava/lang/String;)V"};
Method remainSpace{"GetRemainSpace", "()I"};
Method postAdx{"PostAdxInfo", "(ZI)V", "adxPost"};
Method writePath{"getExternalWritePath", kGivesText, "exWritePath"};
Method appVersion{"getAppVersion", kGivesText};
Method showOffers{"showOffers", "()V"};
Method showMetapsOffers{"showMetapsOffers", kTakesText};
Method sendEmail{"sendEmail", kTakesText};
/// The one that the bridge can do without.
Method deviceId{"getDeviceId", kGivesText};

struct Bridge {
    /// Also guards the methods' ids. A look-up can run the class's initialiser, which may call back in.
    std::recursive_mutex mutex;
    JavaVM* vm = nullptr;
    // A global reference, because the local one from FindClass is valid only on its own thread and
    // only until its native call returns.
    jclass helper = nullptr;
    // Empty until Java has given one.
    std::string deviceId;
};

Bridge& bridge() { return engine::service<Bridge>(); }

/// Keeps a native thread attached to the VM until the thread ends.
class Attachment {
public:
    // `vm_` is set only after attach has succeeded, so a thread that Java itself attached is not
    // detached here.
    ~Attachment() {
        if (vm_) vm_->DetachCurrentThread();
    }

    JNIEnv* attach(JavaVM* vm) {
#ifdef __ANDROID__
        // Android's jni.h declares AttachCurrentThread with a JNIEnv**, the desktop JDK's with a
        // void**.
        JNIEnv* env = nullptr;
#else
        void* env = nullptr;
#endif
        if (vm->AttachCurrentThread(&env, nullptr) != JNI_OK) return nullptr;
        vm_ = vm;
        return static_cast<JNIEnv*>(env);
    }

private:
    JavaVM* vm_ = nullptr;
};

// The lock covers only the copy of the pointer and is free again before the VM is called. A thread
// the VM already knows gets its existing environment; an unsupported version gives null.
JNIEnv* currentEnvironment() {
    JavaVM* const vm = [] {
        const std::lock_guard lock(bridge().mutex);
        return bridge().vm;
    }();
    if (!vm) return nullptr;
    void* env = nullptr;
    if (vm->GetEnv(&env, JNI_VERSION_1_6) != JNI_EDETACHED) return static_cast<JNIEnv*>(env);
    // Constructed only on a thread that was found detached. Once it is attached, GetEnv succeeds
    // and later calls return before this line.
    thread_local Attachment attachment;
    return attachment.attach(vm);
}

// The caller holds the bridge's mutex.
bool findClass(JNIEnv* env) {
    if (bridge().helper) return true;
    if (const jclass found = env->FindClass(kClassName)) {
        // Tested again because FindClass may have run the class's initialiser, which can come back
        // through here on the same thread and set the reference. A second NewGlobalRef would then
        // leak the first.
        if (!bridge().helper) bridge().helper = static_cast<jclass>(env->NewGlobalRef(found));
        env->DeleteLocalRef(found);
    } else {
        // A failed look-up leaves an exception pending, and hardly any JNI function may be called
        // until it is cleared.
        env->ExceptionDescribe();
        env->ExceptionClear();
    }
    java::log(bridge().helper ? "INIT invokeHelperCls ok" : "INIT invokeHelperCls failed");
    return bridge().helper;
}

// Needs the class to be known already. A failure leaves the id null, so the next call looks again;
// it is logged whatever `logsSuccess` says, for example as "INIT adxPost failed".
bool findMethod(JNIEnv* env, Method& method, bool logsSuccess = false) {
    const std::lock_guard lock(bridge().mutex);
    if (method.id) return true;
    method.id = env->GetStaticMethodID(bridge().helper, method.name, method.signature);
    if (!method.id) env->ExceptionClear();
    if (!method.id || logsSuccess) java::log(engine::concat("INIT ", method.logName, method.id ? " ok" : " failed"));
    return method.id;
}

/// One call into Java. A native thread never returns to Java, so the call's local references end with it.
class Call {
public:
    explicit Call(Method& method) : method_(method), env_(currentEnvironment()) {
        constexpr jint kMostReferences = 4;
        if (!env_) return;
        // The order matters: jniInitMethod finds the class that findMethod needs. For the fourteen
        // methods it covers, findMethod then returns at once; only getDeviceId is really looked up
        // here, so its absence spoils no other call. Four references are enough for two text
        // arguments or one result.
        isReady_ = jniInitMethod(env_) && findMethod(env_, method) && env_->PushLocalFrame(kMostReferences) == JNI_OK;
        // Clears what a failed PushLocalFrame leaves pending.
        threw();
    }
    Call(const Call&) = delete;
    ~Call() {
        if (isReady_) env_->PopLocalFrame(nullptr);
    }

    void send(auto... arguments) {
        // The overloads of convert pick the JNI type of each argument. Strings become local
        // references in the frame opened by the constructor.
        if (isReady_) sendConverted(convert(arguments)...);
    }

    int number() {
        if (!isReady_) return 0;
        const jint result = env_->CallStaticIntMethod(bridge().helper, method_.id);
        // After an exception the returned number means nothing, so the exception is checked first.
        return threw() ? 0 : result;
    }

    std::string text(const char* fallback) {
        if (!isReady_) return fallback;
        const jobject result = env_->CallStaticObjectMethod(bridge().helper, method_.id);
        // The text is copied into a std::string before the destructor pops the frame that holds
        // `result`.
        return threw() || !result ? fallback : java::toText(env_, static_cast<jstring>(result));
    }

private:
    static jint convert(int number) { return number; }
    static jboolean convert(bool flag) { return flag; }
    // Null is sent as an empty text. With two texts, the first conversion may have left an
    // exception pending, and then the second must not call JNI; sendConverted clears the exception
    // and drops the whole call.
    jstring convert(const char* text) {
        return env_->ExceptionCheck() ? nullptr : java::toString(env_, text ? text : "");
    }

    void sendConverted(auto... arguments) {
        if (threw()) return;
        env_->CallStaticVoidMethod(bridge().helper, method_.id, arguments...);
        threw();
    }

    /// Clears the exception without describing it: its message may quote a session key.
    bool threw() {
        if (!env_->ExceptionCheck()) return false;
        env_->ExceptionClear();
        engine::log::error("The Java method ", method_.name, " threw an exception");
        return true;
    }

    const Method& method_;
    JNIEnv* env_;
    bool isReady_ = false;
};

}  // namespace

void java::setVm(JavaVM* vm) {
    const std::lock_guard lock(bridge().mutex);
    bridge().vm = vm;
}

// Stops at the first method that is missing. The ids found so far are kept, so a later attempt
// passes over them quickly and resumes at the gap. The first seven methods also log their success.
bool jniInitMethod(JNIEnv* env) {
    if (!env) {
        engine::log::error("(env == NULL)");
        return false;
    }
    const std::lock_guard lock(bridge().mutex);
    if (!findClass(env)) return false;
    for (Method* method :
         {&guestLogin, &googleLogin, &facebookLogin, &bindGoogle, &bindFacebook, &loginServer, &loadUrl}) {
        if (!findMethod(env, *method, true)) return false;
    }
    for (Method* method :
         {&remainSpace, &postAdx, &writePath, &appVersion, &showOffers, &showMetapsOffers, &sendEmail}) {
        if (!findMethod(env, *method)) return false;
    }
    return true;
}

void androidRequestGuestLogin() { Call(guestLogin).send(); }

void androidRequestGoogleLogin() { Call(googleLogin).send(); }

void androidRequestFacebookLogin() { Call(facebookLogin).send(); }

void androidRequestBindGoogleAccount(const char* accountId, const char* sessionKey) {
    engine::log::info("androidRequestBindGoogleAccount");
    Call(bindGoogle).send(accountId, sessionKey);
}

void androidRequestBindFacebookAccount(const char* accountId, const char* sessionKey) {
    engine::log::info("androidRequestBindFacebookAccount");
    Call(bindFacebook).send(accountId, sessionKey);
}

void androidRequestLoginServer() {
    java::log("JINI requestLoginServer");
    Call(loginServer).send();
}

void androidRequestOpenUrl(int kind, const char* address) {
    java::log("JINI requestOpenUrl");
    Call(loadUrl).send(kind, address);
}

int androidRequestSpaceRemain() {
    java::log("JINI androidRequestSpaceRemain");
    return Call(remainSpace).number();
}

void androidPostADX(bool isNewRole, int value) {
    java::log("JINI androidPostADX");
    Call(postAdx).send(isNewRole, value);
}

std::string androidGetExternalWritePath() {
    java::log("JINI androidGetExternalWritePath");
    return Call(writePath).text("data");
}

std::string androidGetAppVersion() {
    java::log("JINI androidGetAppVersion");
    return Call(appVersion).text("1.0");
}

void androidShowOffers() {
    java::log("JINI androidShowOffers");
    Call(showOffers).send();
}

void androidShowMetapsOffers(const char* userId) {
    java::log("JINI androidShowMetapsOffers");
    Call(showMetapsOffers).send(userId);
}

void androidSendEmail(const char* address) {
    engine::log::info("androidSendEmail");
    java::log("JINI androidSendEmail");
    Call(sendEmail).send(address);
}

std::string androidGetDeviceIdJNI() {
    std::unique_lock lock(bridge().mutex);
    if (bridge().deviceId.empty()) {
        // Java runs without the lock, so other threads can use the bridge meanwhile. Two threads
        // may therefore both ask, and the later answer that is not empty stays. An empty answer is
        // not stored, so the next call asks again.
        lock.unlock();
        std::string id = Call(deviceId).text("");
        lock.lock();
        if (!id.empty()) bridge().deviceId = std::move(id);
    }
    return bridge().deviceId;
}
