#include "Common/Layout/ElementKind.h"

std::span<const ElementKind> listElements() { return {}; }
