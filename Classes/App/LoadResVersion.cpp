/*
 * Keeps the versions of downloaded files in two forms: an XML document, which is what gets written
 * to disk, and a map for quick lookups. Loading fills the document first and then builds the map
 * from it. Each writer must change both, or leave the map to be rebuilt, before it saves. The
 * loading step and the current version are attributes of the root element and are not in the map.
 */
#include "App/LoadResVersion.h"

#include <unistd.h>

#include "App/PlatformImpl.h"
#include "engine/core/Files.h"
#include "engine/core/Parse.h"

std::string updateFolder() { return PlatformImpl::getInstance()->getExternalWritePath() + "OrvantaS/"; }

LoadResVersion* LoadResVersion::getInstance() { return &engine::service<LoadResVersion>(); }

void LoadResVersion::initialize() {
    path_ = updateFolder() + "fileversion_local.xml";
    document_.Clear();
    // A failed read yields empty text, so a missing file, one that does not parse and one without
    // a root element all end in the same fresh document. After this block a root exists, which
    // root() relies on when it dereferences the pointer unchecked.
    if (!engine::parseXml(engine::files().read(path_).value_or(""), document_) || !document_.RootElement()) {
        document_.Clear();
        document_.InsertEndChild(TiXmlDeclaration("1.0", "", ""));
        document_.InsertEndChild(TiXmlElement("root"));
        saveFile();
    }
    readVersions();
}

void LoadResVersion::readVersions() {
    versions_.clear();
    for (auto* file = root().FirstChildElement(); file; file = file->NextSiblingElement()) {
        // When two elements share a name, emplace() keeps the version of the first one.
        versions_.emplace(attributeText(file, "src"), attributeText(file, "version"));
    }
}

void LoadResVersion::saveFile() const {
    TiXmlPrinter printer;
    document_.Accept(&printer);
    engine::writeFileAtomically(path_, printer.Str());
}

std::string LoadResVersion::getVersion(const std::string& name) const {
    return isExist(name) ? versions_.at(name) : "";
}

bool LoadResVersion::isNew(const std::string& name) const {
    // An unrecorded name gives empty text, which sorts below any other text, so such a file is not
    // new unless the other side is empty as well.
    return getVersion(name) >= ResUpdataVersion::getInstance()->getVersion(name);
}

void LoadResVersion::writeSrc(const std::string& name, const std::string& version) {
    // To record another version of a known name, call deleteSrc() first; otherwise neither the map
    // nor the file changes.
    if (!versions_.emplace(name, version).second) return;
    TiXmlElement file("file");
    file.SetAttribute("src", name);
    file.SetAttribute("version", version);
    root().InsertEndChild(file);
    saveFile();
}

void LoadResVersion::deleteSrc(const std::string& name) {
    if (!versions_.erase(name)) return;
    // Not DelNode(), which would also take another file whose version reads like this name.
    for (TiXmlElement* next = root().FirstChildElement(); next;) {
        // Steps on before the removal, because RemoveChild() destroys the element along with its
        // link to the next one.
        TiXmlElement* file = std::exchange(next, next->NextSiblingElement());
        if (attributeText(file, "src") == name) root().RemoveChild(file);
    }
    saveFile();
}

int LoadResVersion::getStep() const { return engine::parseInt(attributeText(document_.RootElement(), "loadstep")); }

void LoadResVersion::setStep(int step) {
    root().SetAttribute("loadstep", step);
    saveFile();
}

std::string LoadResVersion::getCurVersion() const { return attributeText(document_.RootElement(), "version"); }

void LoadResVersion::setCurVersion(const std::string& version) {
    root().SetAttribute("version", version);
    saveFile();
}

// Searches depth first and tests an element's own attributes before its children. The attribute's
// name does not matter: "1.0" finds a file whose version is "1.0" just as it would find one named
// so.
TiXmlElement* LoadResVersion::GetNodePointerByName(TiXmlElement* start, const std::string& text) {
    for (auto* attribute = start->FirstAttribute(); attribute; attribute = attribute->Next()) {
        if (attribute->ValueStr() == text) return start;
    }
    for (auto* child = start->FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (TiXmlElement* found = GetNodePointerByName(child, text)) return found;
    }
    return nullptr;
}

void LoadResVersion::DelNode(const std::string& text) {
    TiXmlElement* found = GetNodePointerByName(&root(), text);
    // A match on the root's own version or step ends the call, even if a file further down would
    // match too.
    if (!found || found == &root()) return;
    found->Parent()->RemoveChild(found);
    // The match may have been on a version, so the text need not be a key of the map, and the map
    // is rebuilt instead.
    readVersions();
    saveFile();
}

bool LoadResVersion::hasFile(const std::string& path) { return access(path.c_str(), R_OK | W_OK) == 0; }

void LoadResVersion::deleteFile(const std::string& path) {
    // A file that exists but cannot be both read and written is left in place.
    if (hasFile(path)) unlink(path.c_str());
}
