#pragma once

#include "Common/Layout/SDialogBase.h"
#include "Common/Sound.h"
#include "Common/Widgets/ZOrder.h"

/// A box that pops up over the main view and the dialogs. It is hidden between showings, and a reset
/// of the HUD closes those that lie on it. Its afterInit() runs even when the layout is missing, so
/// the controls that it looks up are never null.
class PopupBox : public SDialogBase {
public:
    enum class Host { Hud, MainView };
    struct Traits {
        int priority = kBoxPriority;
        int zOrder = kPopupZOrder;
        Host host = Host::Hud;
        Sound sound = Sound::Popup;
    };

    bool init() override;

    bool isOpen() const { return isVisible(); }
    /// Hides the box, and calls nobody.
    void close() { setVisible(false); }
    /// The same, with the close sound.
    void cancel();

    void setVisible(bool visible) override;

protected:
    explicit PopupBox(std::string_view layout);
    PopupBox(std::string_view layout, Traits traits);

    /// Shows the box with its sound, in front of its equals both to the eye and to the finger, and
    /// replaces its callback. It enters the stage anew each time.
    void open(TapCallback callback = {});
    /// Runs whenever an open box is hidden, by whatever means.
    virtual void onClosed() {}

private:
    Traits traits_;
};

/// A box of which there is one, made on first use.
///
///     class SEnterNumberBox : public SharedBox<SEnterNumberBox> { ... };
///     SEnterNumberBox::SEnterNumberBox() : SharedBox("SEnterNumberBox.xml") {}
///     void SEnterNumberBox::afterInit() { onTap("1/2/1", &PopupBox::cancel); }
///     void SEnterNumberBox::show(TapCallback callback) { getSingleton()->open(std::move(callback)); }
template <class Box, class Base = PopupBox>
class SharedBox : public Base {
public:
    static Box* getSingleton() {
        if (!instance_) instance_ = engine::createAndInit<Box>();
        return existing();
    }
    /// Null before its first use.
    static Box* existing() { return static_cast<Box*>(instance_.get()); }

protected:
    using Base::Base;

private:
    static inline engine::Weak<engine::Node> instance_;  ///< its host owns it
};
