#pragma once

#include <string>
#include <string_view>

#include "Common/LocalizedString.h"

enum class WebService {
    Configuration,
    Account,
    EventsEnglish,
    EventsChinese,
    GameService,
    CustomerService,
    LiveSupport
};

/// Scheme, host and port, with no slash at the end: the run's override, else the service's setting, else this
/// machine's port 9000. Safe on any thread, like all that follows.
std::string serviceBase(WebService service);

/// Gives every service this base for the rest of the run, and stores nothing. An empty one undoes that.
void overrideServiceBases(std::string_view url);
/// Empty when there is none.
std::string serviceBaseOverride();

/// What a login by device is signed with. The environment can give it, so that it need not lie in a file.
std::string serviceSigningKey();

/// The "mailto:" address of the support for that language.
std::string supportMailAddress(Language language);

/// In dotted form.
std::string defaultGameServerAddress();
