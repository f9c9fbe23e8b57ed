#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"

struct DownloadTask;

/// Brings the update folder up to date with the update server's version list. Main thread only.
class DownloadResources : public engine::Object {
public:
    enum class ERROR_CODE { TooLittleSpace = 0, NoVersionList = 1 };

    class Listener {
    public:
        /// `finished` of the `queued` files that were out of date are current now, so the two are equal exactly when
        /// all is done. The amounts are those of the present file's DownloadTask.
        virtual void onLoad(int finished, int queued, double received, double total) = 0;
        virtual void onError(ERROR_CODE code) = 0;
        virtual void onSuccess() = 0;

    protected:
        ~Listener() = default;
    };

    struct Taskpar {
        std::string src, version;
    };

    /// In the host's unit.
    static constexpr int kLeastFreeSpace = 120;
    /// How often a run goes over the files that have failed.
    static inline int retryLimit = 5;

    static DownloadResources* getInstance();
    /// Ends the run and its downloads.
    static void releaseInstance();

    DownloadResources();

    /// A listener must remove itself before it ends.
    void registerListener(Listener* listener) { listeners_.push_back(listener); }
    void removeListener(Listener* listener);

    void run();
    void loadQueue() { beginUpdata(); }
    /// Compares the list with what is here, and fetches the difference.
    void beginUpdata();
    void begindownload();
    void endUpdata() { state_ = State::Ended; }

    /// Whether the run has given up.
    bool getErrorBo() const { return state_ == State::Failed; }
    std::string getLoadResourceSource() const { return folder_; }

    /// Makes the folders that the path leads through.
    static void creatfolder(const std::string& path);
    static bool hasFile(const std::string& path);
    static void deleteFile(const std::string& path);
    /// Replaces the destination. False when it has not.
    static bool renameFile(const std::string& source, const std::string& destination);

private:
    enum class State { Idle = 0, Failed = 2, Updating = 3, Ended = 5 };

    void loadConfig(const DownloadTask& response);
    void updating(const DownloadTask& response);
    bool install(const DownloadTask& response);
    void fail(ERROR_CODE code);
    void tellListeners(auto call);

    State state_ = State::Idle;
    std::string base_, folder_;
    int finished_ = 0, queued_ = 0;
    int failed_ = 0;  ///< since the last comparison
    int retries_ = 0;
    std::vector<Taskpar> tasks_;
    std::vector<Listener*> listeners_;
};
