#include "Common/Widgets/CursorTextField.h"

#include <utf8.h>

#include <algorithm>

#include "Common/QylUtils.h"
#include "Common/Widgets/RootLayer.h"
#include "Common/Widgets/ZOrder.h"
#include "Net/Messages.h"
#include "Net/SMessage.h"
#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScissorScope.h"
#include "engine/render/Transform.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr float kBlinkFade = 0.25f, kRaiseTime = 0.2f, kLowerTime = 0.04f;
constexpr float kTallestKeyboard = 0.8f, kAssumedKeyboard = 0.64f;  // of the window's height
constexpr Rgba kMaskFill{0, 0, 0, 239};
constexpr float kMaskHeight = 1.5f;  // in windows

struct KeyboardHeight {
    int32_t points;
};

/// What all fields share.
struct Focus : Object {
    Weak<CursorTextField> field;   ///< has the keyboard
    Weak<CursorTextField> raiser;  ///< has made room for a soft keyboard
    Weak<Node> mask;
    bool usedBackKey = false;

    void forgetBackKey(float) { usedBackKey = false; }
};

Focus& focus() { return service<Focus>(); }

Point scenePosition() {
    const Scene* scene = director().runningScene();
    return scene ? scene->position() : Point();
}

/// The mask darkens the main view and fills the gap that the raised scene leaves.
void setMaskVisible(bool visible) {
    Node* root = rootLayer();
    if (visible && !focus().mask && root) {
        const Size window = director().windowSize();
        auto* mask = create<ColorLayer>(kMaskFill, Size(window.width, window.height * kMaskHeight));
        mask->setPositionY(window.height - mask->contentSize().height);
        root->addChild(mask, kKeyboardMaskZOrder);
        focus().mask = mask;
    }
    if (focus().mask) focus().mask->setVisible(visible);
}

CursorTextField::EInputMask classOf(char byte) {
    if (byte >= '0' && byte <= '9') return CursorTextField::INPUT_MASK_DIGITS;
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z')) return CursorTextField::INPUT_MASK_LETTERS;
    return byte >= ' ' && byte <= '~' ? CursorTextField::INPUT_MASK_SYMBOLS : CursorTextField::INPUT_MASK_ANY;
}

}  // namespace

void STextFieldTTF::insertText(std::string_view typed) {
    if (typed.empty() || (delegate() && delegate()->onTextFieldInsert(*this, typed))) return;
    setText(text() + std::string(typed));
    if (typed.find('\n') != typed.npos) detach();
}

void TextInput_CloseIME() { TextInput_CloseCurrentIME(focus().field); }

CursorTextField::CursorTextField(Size size, std::string_view placeholder, std::string_view fontName, float fontSize)
    : textNode_(make<STextFieldTTF>("", fontName, fontSize, Size(), HAlign::Left, VAlign::Center)),
      cursor_(make<ColorLayer>(Rgba(), Size(kCursorWidth, std::trunc(fontSize)))),
      placeholder_(placeholder) {
    setContentSize(size);
    setTouchMode(TouchMode::Targeted);
    textNode_->setAnchor({});
    textNode_->setDelegate(this);
    addChild(textNode_);
    cursor_->setIgnoresAnchor(false);
    cursor_->setVisible(false);
    addChild(cursor_);
    CursorTextField::refresh();
}

CursorTextField::~CursorTextField() {
    textNode_->setDelegate(nullptr);
    textNode_->detach();
}

CursorTextField* CursorTextField::textFieldWithPlaceHolder(int width, int height, std::string_view placeholder,
                                                           std::string_view fontName, float fontSize) {
    return create<CursorTextField>(Size(width, height), placeholder, fontName, fontSize);
}

std::string CursorTextField::fitting(std::string_view input, size_t used) const {
    std::string whole(input), valid;
    QylUtils::NormalUtf8String(whole);
    utf8::unchecked::replace_invalid(whole.begin(), whole.end(), std::back_inserter(valid));
    if (maxBytes_ > 0) valid.resize(std::min(valid.size(), static_cast<size_t>(maxBytes_) - used));
    QylUtils::NormalUtf8String(valid);
    return valid;
}

void CursorTextField::dropLastCharacter(std::string& text) {
    if (!text.empty()) text.pop_back();
    QylUtils::NormalUtf8String(text);
}

void CursorTextField::setString(std::string_view text) {
    text_ = fitting(text, 0);
    applyNewText();
    refresh();
}

void CursorTextField::setPlaceHolder(std::string_view placeholder) {
    placeholder_ = placeholder;
    refresh();
}

void CursorTextField::setPasswordMode(bool password) {
    password_ = password;
    refresh();
}

void CursorTextField::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    updateBlink();
}

void CursorTextField::setFontSize(float size) {
    textNode_->setFontSize(size);
    cursor_->setContentSize({kCursorWidth, std::trunc(size)});
    restyle();
}

void CursorTextField::setFontName(std::string_view name) {
    textNode_->setFontName(name);
    restyle();
}

void CursorTextField::setDimensions(Size size) {
    setContentSize(size);
    restyle();
}

void CursorTextField::setColor(Color color) {
    Tintable::setColor(color);
    textNode_->setColor(color);
    refresh();
}

void CursorTextField::setOpacity(uint8_t opacity) {
    Tintable::setOpacity(opacity);
    textNode_->setOpacity(opacity);
    refresh();
}

void CursorTextField::refresh() {
    textNode_->setPlaceholder(showsPlaceholder() ? placeholder_ : "");
    textNode_->setText(password_ ? std::string(text_.size(), '*') : text_);
    const Size field = contentSize(), shown = textNode_->contentSize();
    clips_ = shown.width >= field.width;
    // A long text shows its end, where the typing goes on; a long placeholder its beginning.
    const float shift = clips_ && !text_.empty() ? shown.width - field.width + kCursorWidth : 0;
    textNode_->setPosition({kTextOffset - shift, (field.height - shown.height) / 2});
    cursor_->setPosition({clips_ ? field.width : kTextOffset + shown.width + kCursorWidth / 2, field.height / 2});
}

void CursorTextField::drawTree() {
    if (!clips_) return Layer::drawTree();
    const ScissorScope clip(boxAround(renderer().matrix(), Rect({kTextOffset, 0}, contentSize())));
    Layer::drawTree();
}

void CursorTextField::updateBlink() {
    cursor_->stopAllActions();
    cursor_->setVisible(open_ && !readOnly_);
    if (!cursor_->isVisible()) return;
    cursor_->runAction(
        actions::repeatForever(actions::sequence(actions::fadeOut(kBlinkFade), actions::fadeIn(kBlinkFade))));
}

bool CursorTextField::shouldFilter(std::string_view input) const {
    return mask_ != INPUT_MASK_ANY && std::ranges::any_of(input, [this](char byte) { return classOf(byte) != mask_; });
}

bool CursorTextField::onTextFieldInsert(TextField&, std::string_view typed) {
    const Ref<Node> alive(this);
    const size_t lineBreak = typed.find('\n');
    std::string_view input = returnCloses_ ? typed.substr(0, lineBreak) : typed;
    // A full-screen keyboard hands over the whole text, followed by a line break.
    if (textInput().isFullScreen()) {
        if (input.ends_with('\n')) input.remove_suffix(1);
        if (returnCloses_ || typed.size() > 1 || typed == "\n") clear();
    }
    if (shouldFilter(input)) return true;
    if (maxBytes_ <= 0 || std::ssize(text_) < maxBytes_) {
        const std::string added = fitting(input, text_.size());
        text_ += added;
        applyInsertText(added);
        refresh();
        textChanged_(this, {.text = text_});
    }
    if (lineBreak == typed.npos) return true;
    if (returnCloses_) closeIME();
    returnPressed_(this, {});
    return true;
}

bool CursorTextField::onTextFieldDelete(TextField&, std::string_view) {
    const Ref<Node> alive(this);
    applyDeleteBackward();
    refresh();
    textChanged_(this, {.text = text_});
    return true;
}

void CursorTextField::openIME() {
    if (open_) return;
    TextInput_CloseIME();
    open_ = true;
    sawSoftKeyboard_ = false;
    focus().field = this;
    setKeysEnabled(true);
    observeMessage(MSG_LOCAL_SOFTKEYBOARD, {this, &CursorTextField::onRespSoftKeyboardStateChanged});
    textNode_->attach();
    updateBlink();
    refresh();
}

void CursorTextField::closeIME() {
    if (!std::exchange(open_, false)) return;
    if (focus().field == this) focus().field = nullptr;
    setKeysEnabled(false);
    setMaskVisible(false);
    textNode_->detach();
    updateBlink();
    refresh();
    // Last, since the owner may close, reopen or remove the field.
    editComplete_(this, {.text = text_});
}

bool CursorTextField::usesBackKey() {
    return focus().usedBackKey || (focus().field && focus().field->areKeysEnabled());
}

void CursorTextField::onBackKey() {
    focus().usedBackKey = true;
    scheduler().once(0, {&focus(), &Focus::forgetBackKey});
    closeIME();
}

void CursorTextField::onRespSoftKeyboardStateChanged(const SMessage& message) {
    if (!message.getMsgData() || textInput().isFullScreen()) return;
    const auto height = message.read<KeyboardHeight>();
    if (!height) return;
    if (height->points > 0) {
        const Size window = director().windowSize();
        const auto told = static_cast<float>(height->points);
        const float tall = told > kTallestKeyboard * window.height ? kAssumedKeyboard * window.height : told;
        return onKeyboardShown({{}, {0, 0, window.width, tall}});
    }
    onKeyboardHidden({});
    if (!open_) ignoreMessage(this, MSG_LOCAL_SOFTKEYBOARD);
}

void CursorTextField::onKeyboardShown(const KeyboardNotice& notice) {
    Scene* scene = director().runningScene();
    if (!open_ || !isRunning() || !scene || textInput().isFullScreen()) return;
    sawSoftKeyboard_ = true;
    setKeysEnabled(true);
    setMaskVisible(true);
    focus().raiser = this;
    const Point atRest = parent()->toWorld(position()) - scene->position();
    scene->stopAllActions();
    if (!notice.end.contains(atRest)) return scene->setPosition({});
    scene->runAction(actions::moveTo(kRaiseTime, {0, notice.end.maxY() - atRest.y}));
}

void CursorTextField::onKeyboardHidden(const KeyboardNotice&) {
    // Once the player has put a soft keyboard away, the back key is the screen's again.
    if (sawSoftKeyboard_) setKeysEnabled(false);
    lowerScene();
}

void CursorTextField::lowerScene() {
    if (focus().raiser != this) return;
    focus().raiser = nullptr;
    setMaskVisible(false);
    if (Scene* scene = director().runningScene()) {
        scene->stopAllActions();
        scene->runAction(actions::moveTo(kLowerTime, {}));
    }
}

void CursorTextField::onEnter() {
    closeIME();
    setTouchEnabled(true);
    Layer::onEnter();
}

void CursorTextField::onExit() {
    ignoreMessage(this, MSG_LOCAL_SOFTKEYBOARD);
    closeIME();
    lowerScene();
    Layer::onExit();
}

void CursorTextField::setCustomTouchRect(const Rect& area) {
    const auto side = [](float given, float own) { return given < 0 ? own : given; };
    touchArea_.reset();
    if (area.size == Size()) return;
    const Size field = contentSize();
    touchArea_ = Rect(area.origin, {side(area.size.width, field.width), side(area.size.height, field.height)});
}

void CursorTextField::setCustomTouchSize(Size size) {
    const Point spare = contentSize().center() - size.center();
    setCustomTouchRect({{std::min(0.f, spare.x), std::min(0.f, spare.y)}, size});
}

bool CursorTextField::isInTextField(Point world) const {
    return touchArea_.value_or(Rect({}, contentSize())).contains(toLocal(world));
}

// A field answers only for itself, so that one behind a modal layer cannot be reached through one in front.
bool CursorTextField::onTouchBegan(Touch& touch) {
    const bool shown = isVisible() && areAncestorsVisible();
    if (shown && readOnly_) return false;
    const bool hit = shown && isInTextField(touch.location());
    sceneAtTouch_ = scenePosition();
    hit ? TextInput_CloseIME() : closeIME();
    return hit;
}

void CursorTextField::onTouchEnded(Touch& touch) {
    // The scene may have slid back under the finger.
    if (isInTextField(touch.location() + scenePosition() - sceneAtTouch_)) openIME();
}
