/*
 * Exercises the local update record against the list of files it is compared with. Both sides are
 * singletons, so each test creates the update folder and initializes them before use. Calling
 * initialize again makes the record read back what it stored, which is how a restart is played
 * here.
 */
#include <fstream>

#include "App/DownloadResources.h"
#include "App/LoadResVersion.h"
#include "App/ResUpdataVersion.h"
#include "engine/core/Files.h"
#include "tests/support/StageTest.h"

namespace {

using UpdateRecord = StageTest;

TEST_F(UpdateRecord, KeepsItsFilesStepAndVersionAcrossARestart) {
    DownloadResources::creatfolder(updateFolder());
    LoadResVersion& record = *LoadResVersion::getInstance();
    record.initialize();
    record.writeSrc("ship/a", "1");
    // A second write for a name already recorded does not replace it: "1" is what comes back
    // below. The name has to be deleted first, as is done later before "4" is written.
    record.writeSrc("ship/a", "2");
    record.writeSrc("b", "2.0");
    record.writeSrc("c", "3");
    record.setStep(3);
    record.setCurVersion("2.0");

    // The root carries that value too, and never goes: without it the record could not be written again.
    record.DelNode("2.0");
    // Naming c removes its entry, while b, whose version is "2.0", outlives the call above.
    record.DelNode("c");
    record.DelNode("no such value");

    record.initialize();
    EXPECT_EQ(record.getVersion("ship/a"), "1");
    EXPECT_EQ(record.getVersion("b"), "2.0");
    EXPECT_FALSE(record.isExist("c"));
    EXPECT_EQ(record.getStep(), 3);
    EXPECT_EQ(record.getCurVersion(), "2.0");

    record.deleteSrc("ship/a");
    record.writeSrc("ship/a", "4");
    record.initialize();
    EXPECT_EQ(record.getVersion("ship/a"), "4");
}

TEST_F(UpdateRecord, AFileIsNewWhenItsVersionTextIsNotBelowTheListsOne) {
    DownloadResources::creatfolder(updateFolder());
    const std::string list = updateFolder() + "fileversion.xml";
    std::ofstream(list) << R"(<files><file src="same" version="2"/><file src="older" version="2"/>
        <group><file src="ten" version="9"/></group><file src="missing" version="1"/>
        <file src="../outside" version="1"/></files>)";
    ResUpdataVersion& remote = *ResUpdataVersion::getInstance();
    ASSERT_TRUE(remote.initialize(list));
    EXPECT_EQ(remote.getVersion("ten"), "9") << "found at any depth";
    EXPECT_EQ(remote.getVersion("../outside"), "") << "a name that leaves the folder is refused";

    LoadResVersion& local = *LoadResVersion::getInstance();
    local.initialize();
    // The element type is deduced from the first pair alone; the bare braces after it convert to
    // that type.
    for (const auto& [name, version] : {std::pair{"same", "2"}, {"older", "1"}, {"ten", "10"}, {"unlisted", "1"}}) {
        local.writeSrc(name, version);
    }
    // Compared as texts, so "10" comes before "9"; a file that the list leaves out is never asked for again.
    const std::pair<const char*, bool> cases[] = {
        {"same", true}, {"older", false}, {"ten", false}, {"missing", false}, {"unlisted", true}};
    // The name "missing" is in the list but has no local entry, and that counts as not new, so it
    // would still be fetched.
    for (const auto& [name, isNew] : cases) EXPECT_EQ(local.isNew(name), isNew) << name;
}

}  // namespace
