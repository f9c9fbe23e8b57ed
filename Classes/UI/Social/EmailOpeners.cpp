/*
 * Passes its own name to notBuilt and reads no argument.
 */
#include "UI/Social/EmailOpeners.h"

#include "Common/Diagnostics.h"

void Email_ShowComposeUI(std::string_view, std::string_view, bool) { notBuilt("Email_ShowComposeUI"); }
