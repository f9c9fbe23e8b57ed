#pragma once

#include "App/ResUpdataVersion.h"
#include "engine/core/Xml.h"

/// Where downloaded files lie, with a trailing slash.
std::string updateFolder();

/// The record of which version of each file the update folder holds. Every change is saved at once.
class LoadResVersion {
public:
    static LoadResVersion* getInstance();

    LoadResVersion() { initialize(); }

    /// Reads the record anew. One that is missing or damaged is replaced by an empty one.
    void initialize();
    void saveFile() const;

    /// Empty when none is recorded.
    std::string getVersion(const std::string& name) const;
    bool isExist(const std::string& name) const { return versions_.contains(name); }
    /// Whether the version is at least the server's, as texts compare.
    bool isNew(const std::string& name) const;

    /// A name that is recorded already stays as it is.
    void writeSrc(const std::string& name, const std::string& version);
    void deleteSrc(const std::string& name);

    int getStep() const;
    void setStep(int step);
    std::string getCurVersion() const;
    void setCurVersion(const std::string& version);

    /// The first element, from `start` down, with an attribute of that value; or null.
    static TiXmlElement* GetNodePointerByName(TiXmlElement* start, const std::string& text);
    /// Removes the element that such a search finds, unless it is the root.
    void DelNode(const std::string& text);

    /// Whether it can be read and written.
    static bool hasFile(const std::string& path);
    static void deleteFile(const std::string& path);

private:
    TiXmlElement& root() { return *document_.RootElement(); }
    void readVersions();

    std::string path_;
    TiXmlDocument document_;
    FileVersions versions_;
};
