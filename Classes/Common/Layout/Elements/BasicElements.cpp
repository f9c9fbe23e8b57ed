#include "Common/Layout/ElementKind.h"

std::span<const ElementKind> basicElements() { return {}; }
