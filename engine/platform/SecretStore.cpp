/*
 * Remembers a password for each writable folder in the desktop's keyring, without letting a slow
 * keyring hold up the caller for long. ask() runs each request on its own thread, behind the one
 * before it, and waits a limited time for the answer. Both public methods hold the mutex
 * throughout, which guards the two maps and the latest request that ask() replaces.
 */
#include "engine/platform/SecretStore.h"

#include <libsecret/secret.h>

#include <thread>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::chrono::seconds kPatience{2};
constexpr const char* kFolderAttribute = "folder";

const SecretSchema* schema() {
    static const SecretSchema* const instance = secret_schema_new(
        "orvanta.Password", SECRET_SCHEMA_NONE, kFolderAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING, nullptr);
    return instance;
}

/// The writable folder, escaped because the keyring takes only UTF-8.
std::string currentFolder() {
    const std::unique_ptr<char, void (*)(void*)> text(g_uri_escape_string(files().writablePath().c_str(), "/", false),
                                                      g_free);
    return text.get();
}

// Takes over the error and frees it. A password that is merely absent sets no error, so nothing is
// logged for it.
void report(GError* error) {
    if (!error) return;
    log::info("No keyring, so a password is remembered for this run only: ", error->message);
    g_error_free(error);
}

std::string lookUp(const std::string& folder) {
    GError* error = nullptr;
    const std::unique_ptr<char, void (*)(char*)> found(
        secret_password_lookup_sync(schema(), nullptr, &error, kFolderAttribute, folder.c_str(), nullptr),
        secret_password_free);
    report(error);
    return found ? found.get() : "";
}

void store(const std::string& folder, const std::string& password) {
    GError* error = nullptr;
    // An empty password removes the entry instead of storing an empty one, and lookUp() gives an
    // empty string for both.
    if (password.empty()) {
        secret_password_clear_sync(schema(), nullptr, &error, kFolderAttribute, folder.c_str(), nullptr);
    } else {
        secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, "Orvanta account", password.c_str(), nullptr,
                                   &error, kFolderAttribute, folder.c_str(), nullptr);
    }
    report(error);
}

bool isReady(const std::shared_future<std::string>& answer) {
    return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

SecretStore::Answer SecretStore::ask(std::function<std::string()> request) {
    // Must be read before latest_ is replaced. If the request before is still unanswered, this one
    // queues behind it, and waiting another two seconds would most likely be in vain.
    const bool stuck = latest_.valid() && !isReady(latest_);
    std::packaged_task<std::string()> task(std::move(request));
    Answer previous = std::exchange(latest_, task.get_future().share());
    // Detached, because a keyring that never answers must not hold up the program's exit either.
    std::thread([previous, work = std::move(task)]() mutable {
        // Keeps the requests in order, so that a lookup asked for before a store cannot run after
        // it, nor an older store overwrite a newer one.
        if (previous.valid()) previous.wait();
        work();
    }).detach();
    if (!stuck) latest_.wait_for(kPatience);
    return latest_;
}

std::string SecretStore::password() {
    const std::lock_guard lock(mutex_);
    const std::string folder = currentFolder();
    // What was set in this run wins over the keyring, whose lookup may be older or whose store may
    // have failed.
    if (const auto found = setThisRun_.find(folder); found != setThisRun_.end()) return found->second;
    // A lookup is made once per folder and its answer kept. If it comes too late for this call,
    // which then returns an empty string, a later call finds it ready without asking again.
    Answer& answer = lookups_[folder];
    if (!answer.valid()) answer = ask([folder] { return lookUp(folder); });
    return isReady(answer) ? answer.get() : "";
}

void SecretStore::setPassword(const std::string& password) {
    const std::lock_guard lock(mutex_);
    const std::string folder = currentFolder();
    setThisRun_[folder] = password;
    ask([folder, password] {
        store(folder, password);
        return std::string();
    });
}

}  // namespace engine
