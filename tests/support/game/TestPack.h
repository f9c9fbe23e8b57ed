#pragma once

#include <map>
#include <string>

/// The contents of files by their paths in a pack.
using PackEntries = std::map<std::string, std::string>;

/// The bytes of a pack file that holds these entries, and an empty table for each that they lack.
std::string packWithAllTables(PackEntries entries);
