#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Common/AnimateType.h"
#include "Common/Format.h"
#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"

namespace engine {
class Action;
class Node;
class Sprite;
class SpriteFrame;
}  // namespace engine

class BaseAnimate;

/// The helpers that every screen shares. Those that touch nodes, pictures or localised texts are
/// for the main thread only.
class QylUtils {
public:
    QylUtils() = delete;

    // Pictures. A name is that of a cached frame or of an image file; any other is reported and
    // shows "icon_close.png".

    /// The frame, which is cached under that name from then on. Null only when the fallback is missing too.
    static engine::SpriteFrame* createIconSprite(std::string_view name);
    /// Never null.
    static engine::Sprite* createSprite(std::string_view name);
    /// Whether the name has a picture of its own. Nothing is reported.
    static bool hasImage(std::string_view name);
    /// Where the frame's trimmed picture lies in its untrimmed box.
    static engine::Rect spriteFrameRect(const engine::SpriteFrame* frame);
    /// Pictures are always smoothed, whatever is set.
    static bool getScaleMode() { return true; }
    static void setScaleMode(bool /*smooth*/) {}
    /// The large icon of resource 0 to 4. Any other type gets that of mall points and leaves `found` alone.
    static std::string getResourceIcon(int type, bool& found);

    // Grey shading. A grey node ignores its tint and opacity. A null node is ignored.

    /// The node alone.
    static void setSpriteGrayMode(engine::Node* node, bool gray);
    static void setScale9SpriteGrayMode(engine::Node* node, bool gray);
    /// The node and all its descendants.
    static void setNodeGrayMode(engine::Node* node, bool gray);
    /// Builds the shared grey shader anew, if it has been built.
    static void resetGrayModeShader();

    // Clipping.

    /// Until the matching pop in the same drawing pass, nothing is drawn outside this box of the
    /// world, whose lower-left corner is `from`, nor outside the boxes pushed before it.
    static void pushScissor(engine::Point from, engine::Point to);
    /// Also restores the renderer's matrix to what it was at the push.
    static void popScissor();

    // Geometry.

    /// The content size under the scales of the node and all its ancestors.
    static engine::Size getContentSizeScaled(const engine::Node* node);
    static void scaleRectRelativeToCenter(engine::Rect& rect, float scaleX, float scaleY);
    /// The area that layouts are drawn for.
    static constexpr engine::Size kLayoutSize{960, 640};
    /// How many pixels of the window each point of a layout covers, unless the view already scales everything.
    static float getFrameScale();
    static float getSizeXByRel(float base, float rel, float ref) { return base + rel * ref; }
    static float getSizeYByRel(float base, float rel, float ref) { return base + rel * ref; }
    static float getPosXByRel(float base, float rel, float ref) { return base + rel * ref; }
    static float getPosYByRel(float base, float rel, float ref) { return base + rel * ref; }
    static engine::Size getSizeByRel(engine::Size base, engine::Size rel, engine::Size ref);
    static engine::Point getPosByRel(engine::Point base, engine::Point rel, engine::Size ref);
    /// Stops the node's actions and moves it from one place to the other.
    static void DoMoveAction(engine::Point from, engine::Point to, engine::Node* node, float seconds,
                             const engine::Callback<>& endCall = {});

    // Effects. The frames of "boom" are "boom_01.png", "boom_02.png" and so on.

    /// The index counts from 0.
    static engine::SpriteFrame* spriteFrameByPrefixAndIndex(std::string_view prefix, int index);
    static std::vector<engine::Ref<engine::SpriteFrame>> spriteFramesWithPrefix(std::string_view prefix, int count);
    /// `delay` is the length of one pass or of one frame. Null without frames.
    static engine::Ref<engine::Action> animateWithPrefixAndDelay(std::string_view prefix, int count, float delay,
                                                                 bool delayIsTotal, int loops = 1);
    /// Plays the effect once and gives the seconds until it ends. It then removes itself, unless it
    /// was handed out through `effectOut`. Without a node or a row the result is 0 and nothing is called.
    static float animateAtNode(AnimateType type, float startDelay, engine::Node* node, engine::Point point,
                               const engine::Callback<>& endCall = {}, bool flipX = false, bool flipY = false,
                               engine::Weak<BaseAnimate>* effectOut = nullptr);
    /// Plays the effect until it is removed. Null without a node or a row.
    static BaseAnimate* animateAtNodeRepeat(AnimateType type, engine::Node* node, engine::Point point);

    // Fonts and colours.

    /// Turns a layout's font name into the name of its file.
    static void NormalFontName(std::string& name);
    /// "#RRGGBB"; a pair that is missing or no number is 0.
    static engine::Color GetTextColor(std::string_view text);
    static std::string addColorTag(std::string_view text, engine::Color color);

    // Numbers as texts.

    template <class... Arguments>
    static std::string stringWithFormat(std::string_view format, Arguments... arguments) {
        return formatText(format, std::move(arguments)...);
    }
    /// "255" or "0xFF"; empty for a base other than 10 and 16.
    static std::string intToString(int value, int base = 10);
    /// With at most that many decimals: "2.5", "3".
    static std::string GetFloatCountString(double value, int decimals);
    /// "999", "1.2K", "123.4M", "2B". Digits are cut, never rounded.
    static std::string GetCountString(int64_t value, bool upperCase = true);
    static std::string NormalCountString(std::string_view number);

    // Texts. One that is passed by reference is changed in place.

    static std::string toLowerCase(std::string_view text);
    /// Ignores case: negative, 0 or positive.
    static int strCompare(std::string_view a, std::string_view b);
    /// Appends the parts between separators, empty ones included, but none after a separator at the very end.
    static void split(std::string_view text, std::string_view separator, std::vector<std::string>& pieces);
    /// Removes the first character of `character` everywhere, or for null all line breaks. False for an empty text.
    static bool split(std::string& text, const char* character);
    /// Appends the two parts of "{a,b}". Braces around anything else clear the pieces.
    static bool splitWithForm(std::string_view text, std::vector<std::string>& pieces);
    /// Appends the parts and the separators too; an empty part becomes one blank.
    static void stringToList(std::string_view text, std::string_view separator, std::vector<std::string>& pieces);
    /// Moves what stands before the first `separator` into `head`. False for an empty text.
    static bool divideStringByArg(std::string& text, char separator, std::string& head);
    /// Whether anything was replaced.
    static bool ReplaceString(std::string& text, std::string_view from, std::string_view to);
    /// The text loses the characters at its end only; the result lacks them at both ends.
    static std::string trim(std::string& text, std::string_view characters);
    static std::string ltrim(std::string& text);
    static std::string rtrim(std::string& text);

    // Encodings.

    /// Drops a last character that is cut short, and gives the number of bytes dropped.
    static int NormalUtf8String(std::string& text);
    /// In characters.
    static int GetUtf8WorldLength(std::string_view text);
    /// Appends a code as one byte or, outside 1 to 255, as two, and gives that count.
    static int W2C(wchar_t code, std::string& out);
    /// Reads one byte, or the one after a zero, and gives the count of bytes used.
    static int C2W(std::string_view bytes, wchar_t& out);
    /// Both convert at most `count` characters.
    static std::string wcharToChar(std::wstring_view text, size_t count);
    static std::wstring charToWchar(std::string_view text, size_t count);
    /// Converts up to a zero unit, and no more than is sure to fit `size` bytes with a terminating zero.
    static std::string UCS2LEToUTF8(std::u16string_view source, size_t size);
    static std::string getUTF8_buf(std::u16string_view source, size_t size) { return UCS2LEToUTF8(source, size); }
    static std::string getUTF8(std::u16string_view source);
    static size_t wstrlen(std::u16string_view source);

    // Lengths of time, in seconds. A negative one reads as zero.

    /// "23:59:59", and from a day on "1D 01H".
    static std::string GetTimeFormat(int64_t seconds) { return GetTimeFormatP(seconds); }
    static std::string GetTimeFormat(std::string_view seconds);
    static std::string GetTimeFormatP(int64_t seconds);
    /// Hours and minutes: "01:02".
    static std::string GetTimeFormatHM(int64_t seconds);

    // Dates in local time, from seconds since 1970. Empty for a time that no calendar holds.

    /// In the current language.
    static std::string getTimeStr(int64_t time);
    static std::string getChineseTime(int64_t time);
    static std::string getEnglishTime(int64_t time);
    static std::string getEnglisgMonName(int month);
    /// In strftime's notation, of at most 99 characters.
    static std::string getFormatTime(int64_t time, std::string_view format);

    // Chance.

    /// Seeds the engine's generator from its clock.
    static void seedRand();
    /// From 0 to 2^31 - 1.
    static int getRand();
    /// `b` plus a number below the distance between the two: (4, 0) gives 0, 1, 2 or 3.
    static int randomBetweenInt(int a, int b);

    // Files.

    /// Whether it begins with a drive letter.
    static bool isAbsPath(std::string_view path) { return path.size() > 1 && path[1] == ':'; }
    static std::string getFullPath(std::string_view path);
    static std::string getValidTexturePath(std::string_view path) { return getFullPath(path); }
    /// These two take the path as it is, without the search paths.
    static bool isFileExist(std::string_view path);
    static size_t getFileSize(std::string_view path);
    static void CopyFile(std::string_view from, std::string_view to);
    /// Downloads into the writable folder, under the URL's last part, and blocks meanwhile. Only a
    /// complete and successful answer replaces the file; the result says whether one came.
    static bool GetHttpFile(std::string_view url, int timeoutMs);
    /// Each download brings its own time-out.
    static void setCurlTimeOut(int /*ms*/) {}
};
