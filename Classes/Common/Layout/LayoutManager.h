#pragma once

#include <string_view>

#include "engine/scene/Node.h"

inline constexpr std::string_view kLayoutFolder = "xml/UI/Dialog/";

/// Builds node trees from the layout files in the pack.
class LayoutManager {
public:
    static LayoutManager& shareLayoutManager() { return engine::service<LayoutManager>(); }

    /// The pooled root, or null when the file is missing or damaged.
    engine::Node* LoadFromFile(std::string_view path, int priority);

    /// Follows a path of tags, such as "2/8/1". Null when a step is missing.
    static engine::Node* GetChildByID(std::string_view path, const engine::Node* root);
};
