#include "Common/Layout/ElementKind.h"

std::span<const ElementKind> buttonElements() { return {}; }
