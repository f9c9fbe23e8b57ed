/*
 * Builds the frames around full dialogs from layouts and attributes. Each initLayout() goes
 * through initFrame(), which loads the layout, wires the two buttons and shows the root, and then
 * fills in titles and pictures by control path. Controls that the layout lacks are skipped. The
 * back button's visibility is worked out from DialogHost at loading, at each entry and when the
 * always-visible setting changes.
 */
#include "Common/Layout/SDialogBack.h"

#include <cmath>

#include "Common/Layout/DialogHost.h"
#include "Common/QylUtils.h"
#include "engine/core/Strings.h"
#include "engine/render/View.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

constexpr std::string_view kTitleBar = "3", kMiddleTitle = "3/1", kBackground = "4", kSecondBackground = "5";

}  // namespace

bool DialogFrame::initFrame(std::string_view backPath, std::string_view closePath) {
    // The qualified call matters: a plain initLayout() would reach the subclass's override, which
    // calls initFrame() again without end.
    if (!SFileNode::initLayout()) return false;
    backButton_ = FindControl(backPath);
    if (backButton_) onTap(backPath, &DialogFrame::onDialogReturn);
    if (FindControl(closePath)) onTap(closePath, &DialogFrame::onDialogClose);
    checkButtonState();
    // The base leaves the root hidden until refresh(). Showing it here puts the frame up at once,
    // and refresh() then skips its onShow().
    layoutRoot()->setVisible(true);
    return true;
}

void DialogFrame::checkButtonState() {
    if (backButton_) backButton_->setVisible(returnAlwaysVisible_ || DialogHost::current().hasBackDialog());
}

void DialogFrame::onDialogClose() { DialogHost::current().closeDialog(); }

void DialogFrame::onDialogReturn() { DialogHost::current().changeBackDialog(); }

void DialogFrame::onEnter() {
    SFileNode::onEnter();
    checkButtonState();
}

void DialogFrame::setText(std::string_view path, std::string_view text) {
    if (auto* label = optionalControl<Label>(path)) label->setText(text);
}

bool DialogFrame::showTitle(std::string_view path, std::string_view attribute) {
    setText(path, attributes().localized(attribute).value_or(""));
    // The raw attribute decides, so a title counts as present even if localized() yields nothing
    // for it.
    return !Attribute(attribute).empty();
}

void DialogFrame::showControl(std::string_view path, bool visible) {
    if (Node* node = FindControl(path)) node->setVisible(visible);
}

void DialogFrame::showBackground(std::string_view path) {
    const std::string name = Attribute("FrameName");
    auto* sprite = optionalControl<Sprite>(path);
    if (sprite && !name.empty()) sprite->setFrame(QylUtils::createIconSprite(name));
}

SDialogBack* SDialogBack::createFromElement(int priority, const Attributes& attributes) {
    const std::string_view file = attributes.text("FileName").value_or("");
    auto* frame = create<SDialogBack>(file.empty() ? std::string(kDefaultLayout) : concat("Common/", file), priority);
    attributes.readLater("Title FontSize FontColor FrameName BgFlipX BgFlipY MaskAlpha HideTitleBar");
    // initLayout() reads the attributes at once, so they must be set before it.
    frame->setAttribute(attributes);
    frame->initLayout();
    if (const auto always = attributes.flag("ReturnBtnAlwaysVisible")) frame->setReturnBtnAlwaysVisible(*always);
    return frame;
}

bool SDialogBack::initLayout() {
    if (!initFrame("1", "2")) return false;

    setTitleVisible(showTitle(kMiddleTitle, "Title"));
    if (const auto size = attributes().integer("FontSize")) setMiddleTextFontSize(*size);
    if (const auto color = attributes().color("FontColor")) setMiddleTextFontColor(*color);
    // This overrides the choice made from the title: "true" hides the bar, and another non-empty
    // value shows it even without a title.
    if (const auto hide = Attribute("HideTitleBar"); !hide.empty()) setTitleVisible(hide != "true");

    showBackground(kBackground);
    if (Node* background = FindControl(kBackground); background && !Attribute("FrameName").empty()) {
        // Negating the absolute value mirrors the picture whatever its sign was: scales of 1.5 and
        // -1.5 both become -1.5.
        if (!Attribute("BgFlipX").empty()) background->setScaleX(-std::abs(background->scaleX()));
        if (!Attribute("BgFlipY").empty()) background->setScaleY(-std::abs(background->scaleY()));
    }
    if (!Attribute("MaskAlpha").empty()) showBackground(kSecondBackground);
    return true;
}

void SDialogBack::setMiddleText(std::string_view text) { setText(kMiddleTitle, text); }

void SDialogBack::setMiddleTextFontSize(int size) {
    if (auto* label = optionalControl<Label>(kMiddleTitle)) label->setFontSize(static_cast<float>(size));
}

void SDialogBack::setMiddleTextFontColor(Color color) {
    if (auto* label = optionalControl<Label>(kMiddleTitle)) label->setColor(color);
}

void SDialogBack::setTitleVisible(bool visible) { showControl(kTitleBar, visible); }

void SDialogBack::setReturnBtnAlwaysVisible(bool always) {
    returnAlwaysVisible_ = always;
    checkButtonState();
}

bool SDialogBaseBack::initLayout() {
    if (!initFrame("2", "3")) return false;
    showTitle("4", "Title");
    coverMargins();
    return true;
}

void SDialogBaseBack::coverMargins() {
    const Size window = view().designSize();
    const float fit = QylUtils::getFrameScale();
    // The strips are one point thick, so their scale is the margin.
    const auto margin = [fit](float whole, float covered) {
        // For a covered height of 640, a window of 768 at fit 1 leaves (768 - 640) / 2 = 64 on
        // each side. A window of 1280 at fit 2 counts as 640, which leaves nothing, so the strip
        // gets a scale of 1.
        return whole / fit > covered ? (whole / fit - covered) / 2 : 1;
    };
    for (const char* path : {"1/1", "1/2"}) {
        if (Node* strip = FindControl(path)) strip->setScaleY(margin(window.height, QylUtils::kLayoutSize.height));
    }
    for (const char* path : {"1/3", "1/4"}) {
        if (Node* strip = FindControl(path)) strip->setScaleX(margin(window.width, QylUtils::kLayoutSize.width));
    }
}

bool SDialogBaseTitle::initLayout() {
    if (!initFrame("1", "2")) return false;
    // showTitle() runs first, as the argument, and its result hides the label when the attribute
    // is absent.
    showControl("3", showTitle("3", "Title"));
    showControl("5", showTitle("5", "MiddleTitle"));
    showBackground("4");
    auto* mask = optionalControl<Tintable>("6");
    if (mask && !Attribute("MaskAlpha").empty()) mask->setOpacity(*attributes().opacity("MaskAlpha"));
    return true;
}
