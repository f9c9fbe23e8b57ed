#pragma once

#include "Common/AnimateType.h"
#include "engine/scene/Sprite.h"

enum class enAnimateAttackType { None = 0 };

/// The sprite that an effect plays on. It shows nothing until an animation gives it a frame.
class BaseAnimate : public engine::Sprite {
public:
    static BaseAnimate* create() { return engine::create<BaseAnimate>(); }

    AnimateType getAnimateType() const { return animateType_; }
    void setAnimateType(AnimateType type) { animateType_ = type; }
    enAnimateAttackType getAttackType() const { return attackType_; }
    void setAttackType(enAnimateAttackType type) { attackType_ = type; }
    int getIndex() const { return 0; }

private:
    AnimateType animateType_{};
    enAnimateAttackType attackType_{};
};
