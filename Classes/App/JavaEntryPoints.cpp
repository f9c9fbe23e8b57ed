// The native methods of com.vun.orvanta.InvokeHelper. Each runs on a Java thread, so it only copies its arguments and
// leaves the rest to the main thread.

#include <cstdlib>

#include "App/JavaSupport.h"
#include "App/SignIn.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"

namespace {

// Reads leading decimal digits: "12ab" gives 12, a text without digits gives 0, and a number too
// large for 64 bits gives the largest value.
uint64_t toId(const std::string& text) { return std::strtoull(text.c_str(), nullptr, 10); }

// The captures are evaluated here, on the Java thread, because `env` and the jstrings must not be
// used on another thread or after the native method returns. `entry` may be kept as a bare
// pointer, since a function's __func__ has static storage. The session key is left out of the log
// line.
void postSignIn(const char* entry, LoginType provider, JNIEnv* env, jstring id, jstring name, jstring token) {
    engine::scheduler().post([entry, provider, accountId = toId(java::toText(env, id)),
                              accountName = java::toText(env, name), sessionKey = java::toText(env, token)] {
        engine::log::info(entry, ", id=", accountId, ", name=", accountName);
        providerSignInSucceeded(provider, accountId, accountName, sessionKey);
    });
}

// Success and failure share this path and differ only in the code. The line is taken by value and
// moved into the task, which runs after the caller's own string is gone.
void postBinding(std::string logLine, int code) {
    engine::scheduler().post([line = std::move(logLine), code] {
        engine::log::info(line);
        postAccountBindResult(code);
    });
}

}  // namespace

extern "C" {

// JNI_ERR makes the VM refuse the library. A failed look-up of the class or its methods is only
// logged, because each Call looks again for what is still unknown. The VM is not stored here but
// in initJVM.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    void* env = nullptr;
    if (vm->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) {
        engine::log::error("JNI_OnLoad(), jniInitMethod() error1");
        return JNI_ERR;
    }
    // Only here is the application's class loader sure to be visible.
    if (jniInitMethod(static_cast<JNIEnv*>(env))) {
        engine::log::info("JNI_OnLoad(), jniInitMethod() OK");
    } else {
        engine::log::error("JNI_OnLoad(), jniInitMethod() error2: jniInitMethod() error");
    }
    return JNI_VERSION_1_6;
}

// Java has to call this before requests can go the other way, as currentEnvironment gives null
// until a VM is stored. The VM finds these functions by their exported names, so a renamed
// package, class or method needs the same change here.
JNIEXPORT void JNICALL Java_com_vun_orvanta_InvokeHelper_initJVM(JNIEnv* env, jclass) {
    JavaVM* vm = nullptr;
    if (env->GetJavaVM(&vm) == JNI_OK) java::setVm(vm);
}

JNIEXPORT void JNICALL Java_com_vun_orvanta_InvokeHelper_invokeGuestLoginSuccess(JNIEnv* env, jclass, jstring id,
                                                                                 jstring token) {
    // Taken outside the lambda, where __func__ would name the lambda's own call operator.
    const char* entry = __func__;
    // The id is carried as text and becomes a number only in the task, so the log shows it just as
    // Java gave it.
    engine::scheduler().post([entry, idText = java::toText(env, id), sessionKey = java::toText(env, token)] {
        engine::log::info(entry);
        engine::log::info("strC=", idText);
        guestSignInSucceeded(toId(idText), sessionKey);
    });
}

JNIEXPORT void JNICALL Java_com_vun_orvanta_InvokeHelper_invokeGuestLoginFailed(JNIEnv*, jclass) {
    engine::scheduler().post(guestSignInFailed);
}

JNIEXPORT void JNICALL Java_com_vun_orvanta_InvokeHelper_invokeGoogleLoginSuccess(JNIEnv* env, jclass, jstring id,
                                                                                  jstring name, jstring token) {
    postSignIn(__func__, LoginType::Google, env, id, name, token);
}

JNIEXPORT void JNICALL Java_com_vun_orvanta_InvokeHelper_invokeGoogleLoginFailed(JNIEnv*, jclass, jint code) {
    // The provider's code is passed on unchanged. It is captured by value because the task
    // outlives this call.
    engine::scheduler().post([code] { providerSignInFailed(LoginType::Google, code); });
}

JNIEXPORT void JNICALL Java_com_vun_orvanta_InvokeHelper_invokeFacebookLoginSuccess(JNIEnv* env, jclass, jstring id,
                                                                                    jstring name, jstring token) {
    postSignIn(__func__, LoginType::Facebook, env, id, name, token);
}

JNIEXPORT void JNICALL Java_com_vun_orvanta_InvokeHelper_invokeFacebookLoginFailed(JNIEnv*, jclass, jint code) {
    engine::scheduler().post([code] { providerSignInFailed(LoginType::Facebook, code); });
}

JNIEXPORT void JNICALL Java_com_vun_orvanta_InvokeHelper_invokeBindGoogleAccountSuccess(JNIEnv*, jclass) {
    postBinding(__func__, kBindSucceeded);
}

JNIEXPORT void JNICALL Java_com_vun_orvanta_InvokeHelper_invokeBindGoogleAccountError(JNIEnv*, jclass, jint code) {
    // With code 7 the line is this function's name followed by ", code=7", and
    // postAccountBindResult receives 7.
    postBinding(engine::concat(__func__, ", code=", code), code);
}

JNIEXPORT void JNICALL Java_com_vun_orvanta_InvokeHelper_invokeBindFacebookSuccess(JNIEnv*, jclass) {
    postBinding(__func__, kBindSucceeded);
}

JNIEXPORT void JNICALL Java_com_vun_orvanta_InvokeHelper_invokeBindFacebookError(JNIEnv*, jclass, jint code) {
    postBinding(engine::concat(__func__, ", code=", code), code);
}

/// The login servers come from the configuration service instead.
JNIEXPORT void JNICALL Java_com_vun_orvanta_InvokeHelper_invokeInitLoginServer(JNIEnv*, jclass, jstring, jint) {}

JNIEXPORT void JNICALL Java_com_vun_orvanta_InvokeHelper_invokeAddFriend(JNIEnv* env, jclass, jstring first,
                                                                         jstring second, jstring name) {
    // The texts are converted on the Java thread, while the player's state is touched only in the
    // task on the main thread. Each call adds one friend.
    engine::scheduler().post([accountId = toId(java::toText(env, first)), friendId = toId(java::toText(env, second)),
                              friendName = java::toText(env, name)] {
        for (const uint64_t id : {accountId, friendId}) engine::log::info("friend VunId=", id);
        playerState().AddFacebookFriend(accountId, friendId, friendName);
    });
}

// Friends are added one by one as they arrive, so nothing waits for the end of the list. The
// definition must still exist, or Java's call would throw an UnsatisfiedLinkError.
JNIEXPORT void JNICALL Java_com_vun_orvanta_InvokeHelper_invokeAddFriendEnd(JNIEnv*, jclass) {}
}
