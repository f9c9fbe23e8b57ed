#pragma once

#include <jni.h>

#include <string>
#include <string_view>

/// Finds the Java class and whichever of its methods are still unknown. True when all are known.
bool jniInitMethod(JNIEnv* env);

/// What the two directions of the Java bridge share.
namespace java {

void setVm(JavaVM* vm);

/// The text in standard UTF-8, which JNI's own conversion does not give. Null is an empty text.
std::string toText(JNIEnv* env, jstring text);
/// A new local reference, or null with an exception pending. Bytes that are not UTF-8 are replaced.
jstring toString(JNIEnv* env, std::string_view text);

/// A line for the Android log.
void log(const std::string& line);

}  // namespace java
