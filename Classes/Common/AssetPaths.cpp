#include "Common/AssetPaths.h"

#include "Common/LocalizedString.h"
#include "engine/core/Files.h"
#include "engine/text/Fonts.h"

void useGameAssets() {
    const std::string language = languageSuffix();
    engine::files().setSearchPaths({"building", "commander1", "commander2", "icon1", "icon2", "ship", "weapons",
                                    "animation1", "germs", "others", "Map", "NewUI", "OldUI", "BigUI", "particle",
                                    "xml" + language, "UI" + language});
    engine::fonts().reset();
    engine::fonts().setDefault("MagistralC");
    engine::fonts().setFallback("Fallback");
}
