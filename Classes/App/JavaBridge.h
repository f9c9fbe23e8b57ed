#pragma once

#include <string>

/// Calls of the static methods of com.vun.orvanta.InvokeHelper, from any thread. Texts are UTF-8. Until the Java side
/// has given its VM, and when a method is missing or throws, a call does nothing and gives a fallback.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wreturn-type-c-linkage"  // only their names are C's
extern "C" {

void androidRequestGuestLogin();
void androidRequestGoogleLogin();
void androidRequestFacebookLogin();
void androidRequestBindGoogleAccount(const char* accountId, const char* sessionKey);
void androidRequestBindFacebookAccount(const char* accountId, const char* sessionKey);
void androidRequestLoginServer();
void androidRequestOpenUrl(int kind, const char* address);
/// Falls back on 0.
int androidRequestSpaceRemain();
void androidPostADX(bool isNewRole, int value);
/// Falls back on "data".
std::string androidGetExternalWritePath();
/// Falls back on "1.0".
std::string androidGetAppVersion();
void androidShowOffers();
void androidShowMetapsOffers(const char* userId);
void androidSendEmail(const char* address);
/// Java is asked until it has given one.
std::string androidGetDeviceIdJNI();
}
#pragma clang diagnostic pop
