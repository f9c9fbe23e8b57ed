#include "Common/Layout/LayoutManager.h"

#include "Common/Diagnostics.h"
#include "engine/core/Parse.h"

engine::Node* LayoutManager::LoadFromFile(std::string_view, int) {
    notBuilt("LayoutManager::LoadFromFile");
    return nullptr;
}

engine::Node* LayoutManager::GetChildByID(std::string_view path, const engine::Node* root) {
    if (!root) return nullptr;
    const size_t slash = path.find('/');
    engine::Node* child = root->childByTag(engine::parseInt(path.substr(0, slash)));
    return slash == std::string_view::npos ? child : GetChildByID(path.substr(slash + 1), child);
}
