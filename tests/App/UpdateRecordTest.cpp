#include "App/DownloadResources.h"
#include "App/LoadResVersion.h"
#include "engine/core/Files.h"
#include "tests/support/StageTest.h"

namespace {

using UpdateRecord = StageTest;

TEST_F(UpdateRecord, KeepsItsFilesStepAndVersionAcrossARestart) {
    DownloadResources::creatfolder(updateFolder());
    LoadResVersion& record = *LoadResVersion::getInstance();
    record.initialize();
    record.writeSrc("ship/a", "1");
    record.writeSrc("ship/a", "2");
    record.writeSrc("b", "2.0");
    record.writeSrc("c", "3");
    record.setStep(3);
    record.setCurVersion("2.0");

    // The root carries that value too, and never goes: without it the record could not be written again.
    record.DelNode("2.0");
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

}  // namespace
