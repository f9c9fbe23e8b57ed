#pragma once

#include <cstdint>
#include <string_view>

#include "App/LoginType.h"

// How a sign-in or a binding ends, whoever carried it out. Main thread only.

/// The code of a provider's failure when the player backed out.
constexpr int kSignInCancelled = -1;

constexpr int kBindSucceeded = 0;
/// A failure of which the player is not told.
constexpr int kBindAbandoned = -2;
constexpr int kBindRefused = -4;
constexpr int kBindGoogleUnavailable = -5;

void guestSignInSucceeded(uint64_t accountId, std::string_view sessionKey);
void guestSignInFailed();

/// For Google and Facebook.
void providerSignInSucceeded(LoginType provider, uint64_t accountId, std::string_view name,
                             std::string_view sessionKey);
void providerSignInFailed(LoginType provider, int code);

/// Moves loading on with the account, or hands it to the HUD while the player is changing accounts.
void enterAccount(uint64_t accountId, std::string_view name, std::string_view sessionKey);
/// Tells the HUD of a failed sign-in if the player is changing accounts. False when they are not.
bool failAccountChange(bool wasCancelled = false);

/// Announces the end of a binding to Google or Facebook.
void postAccountBindResult(int code);
void announceBinding(bool isBound, std::string_view message);
