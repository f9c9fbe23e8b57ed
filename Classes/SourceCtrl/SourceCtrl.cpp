/*
 * Loads the pack, builds a reader for each table listed in kTableFiles, and answers look-ups that
 * span several tables or need arithmetic on ids. Construction has a fixed order: the pack is read,
 * the listed tables are parsed and indexed from it, and the slots still free get empty readers.
 * The shared registry is built under a lock by the first caller, and later calls reach it through
 * the atomic pointer alone.
 */
#include "SourceCtrl/SourceCtrl.h"

#include <mutex>

#include "Common/Diagnostics.h"
#include "engine/core/Files.h"

namespace {

constexpr auto kByPosition = BaseXMLReader::kByPosition;

/// The letters before the id in the name of a hull's or a module's element.
constexpr size_t kElementPrefix = 4;

enum class Index { Rows, SubRows, ElementNames, Commander };

// How one table is found and indexed. The index decides which keys count: Rows uses the first,
// SubRows both, ElementNames the first together with the prefix length, and Commander neither.
struct TableFile {
    Table table;
    std::string_view name;
    Index index;
    std::string_view firstKey = {}, secondKey = {};

    std::string path() const { return engine::concat("xml/base/", name, ".xml"); }
};

// The order of the lines is free, since initSource files each reader under its table's value. The
// name is also the file's name, so "Props" is read from xml/base/Props.xml.
constexpr TableFile kTableFiles[] = {
    {Table::Building, "Building", Index::SubRows, "BuildingID", "LevelID"},
    {Table::StarLevel, "StarLevel", Index::Rows, "Level"},
    {Table::FortificationStar, "FortificationStar", Index::SubRows, "BuildingID", "LevelID"},
    {Table::BuildingSpeed, "BuildingSpeed", Index::SubRows, "Type", kByPosition},
    {Table::BuildingTech, "BuildingTech", Index::SubRows, "GroupID", "GroupLV"},
    {Table::CmosLottery, "CmosLottery", Index::SubRows, "Level", "PropsId"},
    {Table::Commander, "Commander", Index::Commander},
    {Table::Corps, "Corps", Index::SubRows, "ID", kByPosition},
    {Table::CorpsPirate, "CorpsPirate", Index::Rows, "Level"},
    {Table::CorpsShop, "CorpsShop", Index::Rows, kByPosition},
    {Table::DailyAward, "DailyAward", Index::Rows, "AwardID"},
    {Table::DailyTask, "DailyTask", Index::SubRows, "TaskClass", "TaskID"},
    {Table::DefenceTech, "DefenceTech", Index::SubRows, "GroupID", "GroupLV"},
    {Table::ExtendTask, "ExtendTask", Index::SubRows, "TaskID", "LevelID"},
    {Table::FarmLand, "FarmLand", Index::Rows, "Id"},
    {Table::FieldResource, "FieldResource", Index::Rows, "SatelliteID"},
    {Table::Flagship, "Flagship", Index::SubRows, "ID", kByPosition},
    {Table::Fortification, "Fortification", Index::SubRows, "BuildingID", "LevelID"},
    {Table::GalaxyMap, "GalaxyMap", Index::Rows, kByPosition},
    {Table::GalaxyMapDirt, "GalaxyMapDirt", Index::Rows, kByPosition},
    {Table::Instance, "Instance", Index::Rows, "EctypeID"},
    {Table::InstanceChallenge, "InstanceChallenge", Index::Rows, "EctypeID"},
    {Table::InstanceConstellations, "InstanceConstellations", Index::SubRows, "ConstellationsID", "EctypeID"},
    {Table::Levels, "Levels", Index::Rows, kByPosition},
    {Table::Lottery, "Lottery", Index::Rows, kByPosition},
    {Table::MainTask, "MainTask", Index::SubRows, "TaskClass", "TaskID"},
    {Table::Others, "Others", Index::SubRows, "ID", kByPosition},
    {Table::Props, "Props", Index::SubRows, "ID", "PropsId"},
    {Table::ShipBody, "ShipBody", Index::ElementNames, "KindID"},
    {Table::ShipModel, "ShipModel", Index::Rows, kByPosition},
    {Table::ShipPart, "ShipPart", Index::ElementNames, "Kind"},
    {Table::StageMode, "StageMode", Index::Rows, "EctypeID"},
    {Table::WeaponTech, "WeaponTech", Index::SubRows, "GroupID", "GroupLV"},
    {Table::Fixture, "Fixture", Index::SubRows, "Level", kByPosition},
    {Table::RankChange, "RankChange", Index::Rows, "Level"},
    {Table::Help, "Help", Index::Rows, kByPosition},
    {Table::FightAnimation, "FightAnimation", Index::Rows, "ID"},
    {Table::ShipTeam, "ShipTeam", Index::Rows, kByPosition},
    {Table::HeadPortrait, "HeadPortrait", Index::Rows, "HeadId"},
    {Table::SignInAward, "SignInAward", Index::Rows, "AwardID"},
    {Table::InstanceCredit, "InstanceCredit", Index::Rows, "EctypeID"},
    {Table::GameTip, "GameTip", Index::Rows, kByPosition},
};

// The file is parsed first and indexed second. At most one of the three index calls runs, and none
// for the commander table, which has a reader class of its own.
std::unique_ptr<BaseXMLReader> readTable(const PackFile& pack, const TableFile& file) {
    auto reader =
        file.index == Index::Commander ? std::make_unique<CommanderXMLReader>() : std::make_unique<BaseXMLReader>();
    reader->initXmlParse(pack, file.path(), file.index == Index::ElementNames);
    if (file.index == Index::Rows) reader->initMap(file.firstKey);
    if (file.index == Index::SubRows) reader->initMapWithLevl(file.firstKey, file.secondKey);
    if (file.index == Index::ElementNames) reader->initMapWithLevl(file.firstKey, kElementPrefix);
    return reader;
}

}  // namespace

// Starts out null, which shareSourceCtrl takes as the sign to load.
std::atomic<SourceCtrl*> SourceCtrl::shared_;

SourceCtrl& SourceCtrl::loadShared() {
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    // Several threads may have seen a null pointer and be waiting for the lock, so it is tested
    // again and only the first of them builds. The pointer is stored after the constructor has
    // finished, so no thread gets a half-filled registry through it.
    if (!shared_) shared_ = new SourceCtrl;
    return *shared_;
}

// The pointer is cleared before the delete starts, so a later call loads a new registry rather
// than getting the one being destroyed. Without a registry this deletes null, which does nothing.
void SourceCtrl::releaseSourceCtrl() { delete shared_.exchange(nullptr); }

SourceCtrl::SourceCtrl(std::string_view packName) : SourceCtrl(CachePackFile(packName)) {}

SourceCtrl::SourceCtrl(PackFile pack) : pack_(std::move(pack)) { initSource(); }

std::vector<std::string> SourceCtrl::tablePaths() {
    std::vector<std::string> paths;
    for (const TableFile& file : kTableFiles) paths.push_back(file.path());
    return paths;
}

PackFile SourceCtrl::CachePackFile(std::string_view packName) {
    PackFile pack;
    const auto bytes = engine::files().read(packName);
    // Both failures end in one report, told apart by its reason, which is empty when the file
    // could not be read at all. Neither stops the loading: the pack is returned with whatever
    // entries it took in.
    if (!bytes || !pack.read(*bytes)) reportMissing(AssetKind::File, packName, bytes ? "it is damaged" : "");
    return pack;
}

void SourceCtrl::initSource() {
    for (const TableFile& file : kTableFiles) readers_[static_cast<unsigned>(file.table)] = readTable(pack_, file);
    for (auto& reader : readers_) {
        // The method reader() dereferences its slot without a check, so no slot may stay null.
        if (!reader) reader = std::make_unique<BaseXMLReader>();
    }
}

const PropertyMap& SourceCtrl::getInstancePropertyMap(int instanceId) const {
    constexpr int kFirstConstellationStage = 101, kLastConstellationStage = 108;
    // Stages 101 to 108 are looked for in the constellation table alone. There the stage is the
    // second key, and since the caller does not give the constellation, 7 is tried and then 8.
    // When both miss, the other tables are not asked.
    if (instanceId >= kFirstConstellationStage && instanceId <= kLastConstellationStage) {
        for (const int constellation : {7, 8}) {
            const PropertyMap& row = FindPropertyMap(Table::InstanceConstellations, constellation, instanceId);
            if (!row.empty()) return row;
        }
        return NULL_MAP;
    }
    // The first table with a row for the id wins, so one that is in both Instance and StageMode is
    // read from Instance.
    for (const Table table : {Table::Instance, Table::InstanceChallenge, Table::StageMode}) {
        if (const PropertyMap& row = FindPropertyMap(table, instanceId); !row.empty()) return row;
    }
    return NULL_MAP;
}

// Turns an id into a level by its place in its run, so nothing is looked up. The mission chests
// 1500 to 1529 give 1 to 30, and the trial chests 1540 to 1549 give 1 to 10. In the gap between
// them 1530 gives -9 and 1539 gives 0, which callers must take as no stars.
int SourceCtrl::getStarLevel(int itemId) {
    // Cards come in groups of nine ids that start at a multiple of nine: 18 gives 1 star and 26
    // gives 9. Both card ranges consist of whole groups, as 2007 is 9 times 223, and the folding
    // of card ids in the item table relies on that too.
    if (isCard(itemId)) return itemId % kCardStars + 1;
    if (kMissionChests.holds(itemId)) return kMissionChests.levelOf(itemId);
    // The ids between the two kinds of chest count up to the trial chests' first star.
    if (itemId > kMissionChests.last && itemId <= kTrialChests.last) return kTrialChests.levelOf(itemId);
    return 0;
}
