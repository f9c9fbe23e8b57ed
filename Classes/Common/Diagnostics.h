#pragma once

#include <string_view>

enum class AssetKind { Layout, Control, Image, Sound, Text, Table, File };

/// The one place where the game says that an asset is missing or unusable: an error line in the
/// log, once for each name. The caller goes on without it. Safe on any thread.
void reportMissing(AssetKind kind, std::string_view name, std::string_view detail = {});

/// Lets names that have been reported be reported again.
void forgetMissing();

/// The body of something that is declared but does not exist yet. It logs the name, once.
void notBuilt(std::string_view what);
