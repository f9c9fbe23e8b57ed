/*
 * Reads the XML list of files into a map from name to version. Elements are walked recursively, so
 * a file entry counts at whatever depth it stands, and names that fail the folder test are logged
 * and left out.
 */
#include "App/ResUpdataVersion.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Xml.h"

namespace {

bool staysInFolder(const std::filesystem::path& name) {
    // An empty name or "a/" has no file name, and "/a" is not relative. A ".." step is refused
    // anywhere, even in "a/../b", while "a..b" passes.
    return name.has_filename() && name.is_relative() && std::find(name.begin(), name.end(), "..") == name.end();
}

}  // namespace

std::string attributeText(const TiXmlElement* element, const char* name) {
    const char* text = element ? element->Attribute(name) : nullptr;
    return text ? text : "";
}

ResUpdataVersion* ResUpdataVersion::getInstance() { return &engine::service<ResUpdataVersion>(); }

bool ResUpdataVersion::initialize(const std::string& path) {
    // Emptied first, so a failed read leaves no versions behind.
    versions_.clear();
    TiXmlDocument list;
    if (!engine::parseXml(engine::files().read(path).value_or(""), list) || !list.RootElement()) return false;
    for (auto* top = list.RootElement(); top; top = top->NextSiblingElement()) startElement(*top);
    return true;
}

void ResUpdataVersion::startElement(const TiXmlElement& element) {
    if (element.ValueStr() == "file") {
        const std::string name = attributeText(&element, "src");
        if (staysInFolder(name)) {
            // When a name occurs twice, the first version stands.
            versions_.emplace(name, attributeText(&element, "version"));
        } else {
            engine::log::info("The version list's name \"", name, "\" is refused");
        }
    }
    for (auto* child = element.FirstChildElement(); child; child = child->NextSiblingElement()) startElement(*child);
}

std::string ResUpdataVersion::getVersion(const std::string& name) const {
    const auto found = versions_.find(name);
    return found == versions_.end() ? "" : found->second;
}
