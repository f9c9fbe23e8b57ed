#pragma once

#include <map>
#include <string>

class TiXmlElement;

/// Versions by file name, relative to the update folder.
using FileVersions = std::map<std::string, std::string>;

/// The update server's list of files and their versions.
class ResUpdataVersion {
public:
    static ResUpdataVersion* getInstance();

    /// Takes the list in that file for the present one, less the names that would lead out of the update
    /// folder. False when it cannot be read.
    bool initialize(const std::string& path);

    /// Empty when the file is not listed.
    std::string getVersion(const std::string& name) const;
    const FileVersions& getUpdataMap() const { return versions_; }

private:
    void startElement(const TiXmlElement& element);

    FileVersions versions_;
};

/// Empty when the element, or its attribute, is absent.
std::string attributeText(const TiXmlElement* element, const char* name);
