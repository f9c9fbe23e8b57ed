#pragma once

/// The window in which resources are topped up.
class SIncreaseQuantityUI {
public:
    /// The page is 1 for metal, 2 for He3 and 3 for gold.
    static void show(int page);
};
