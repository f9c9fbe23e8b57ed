#include "App/SelectServerUI.h"

#include <atomic>

namespace {

std::atomic<int> instances;

}  // namespace

SelectServerUI::SelectServerUI() { ++instances; }

SelectServerUI::~SelectServerUI() { --instances; }

bool SelectServerUI::isShowed() { return instances > 0; }
