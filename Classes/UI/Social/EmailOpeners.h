#pragma once

#include <string_view>

// The ways into the mailbox.

/// The mailbox on its compose page, addressed to `receiver`. With `push`, the dialog that was open comes back after it.
void Email_ShowComposeUI(std::string_view receiver, std::string_view title, bool push);
