#pragma once

#include <string>

/// The name and password of an account of the maker's own.
struct MakerAccount {
    std::string name, password;
};

/// The account for the next start. Its name is a setting, and its password is in the secret store.
MakerAccount rememberedAccount();
void rememberAccount(const MakerAccount& account);
