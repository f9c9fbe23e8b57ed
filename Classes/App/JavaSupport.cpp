#include "App/JavaSupport.h"

#include <utf8.h>

#ifdef __ANDROID__
#include <android/log.h>
#endif

#include "engine/core/Log.h"

namespace java {
namespace {

constexpr const char* kLogTag = "JNIMsg";
constexpr jchar kReplacement = 0xFFFD;

bool isLeadSurrogate(jchar unit) { return unit >= 0xD800 && unit < 0xDC00; }
bool isTrailSurrogate(jchar unit) { return unit >= 0xDC00 && unit < 0xE000; }

}  // namespace

std::string toText(JNIEnv* env, jstring text) {
    if (!text) return {};
    const jsize length = env->GetStringLength(text);
    std::vector<jchar> units(length);
    if (length > 0) env->GetStringRegion(text, 0, length, units.data());

    // A Java string may hold half of a pair.
    for (size_t i = 0; i < units.size(); ++i) {
        if (isLeadSurrogate(units[i]) && i + 1 < units.size() && isTrailSurrogate(units[i + 1])) {
            ++i;
        } else if (isLeadSurrogate(units[i]) || isTrailSurrogate(units[i])) {
            units[i] = kReplacement;
        }
    }
    std::string bytes;
    utf8::utf16to8(units.begin(), units.end(), std::back_inserter(bytes));
    return bytes;
}

jstring toString(JNIEnv* env, std::string_view text) {
    // The blank lets a sequence that is cut short at the end be replaced like any other, and is left out again.
    const std::string valid = utf8::replace_invalid(std::string(text) + ' ');
    std::vector<jchar> units;
    utf8::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    return env->NewString(units.data(), static_cast<jsize>(units.size() - 1));
}

void log(const std::string& line) {
#ifdef __ANDROID__
    __android_log_write(ANDROID_LOG_INFO, kLogTag, line.c_str());
#else
    engine::log::info(kLogTag, ": ", line);
#endif
}

}  // namespace java
