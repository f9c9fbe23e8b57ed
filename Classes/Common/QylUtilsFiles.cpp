/*
 * Resolves paths, queries and copies files, and downloads a file over HTTP. Failures come back as
 * plain results, not as exceptions from the file system. A download is collected in memory by a
 * libcurl callback and reaches the disk only after both the transfer and the HTTP status have
 * turned out well.
 */
#include <curl/curl.h>
#include <unistd.h>

#include <filesystem>

#include "Common/QylUtils.h"
#include "Common/WebTransfer.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;

/// A download is held in memory until it is whole.
constexpr size_t kMaxDownloadBytes = 64 << 20;

// libcurl passes 1 as the size, so the count returned is the number of bytes taken. Returning 0
// for a block that has bytes makes libcurl end the transfer with a write error, which GetHttpFile
// reports.
size_t write_data(char* bytes, size_t size, size_t count, void* target) {
    auto& body = *static_cast<std::string*>(target);
    // Checked before appending, so the body stays within 64 MiB.
    if (body.size() + size * count > kMaxDownloadBytes) return 0;
    body.append(bytes, size * count);
    return count;
}

// Slashes need no test, since the caller cuts the name off behind the last one. The two dotted
// names stand for folders, and a zero byte would end the name early in C calls.
bool isPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('\0') == std::string_view::npos;
}

}  // namespace

std::string QylUtils::getFullPath(std::string_view path) {
    return isAbsPath(path) ? std::string(path) : engine::files().fullPath(path);
}

bool QylUtils::isFileExist(std::string_view path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored) && access(std::string(path).c_str(), R_OK) == 0;
}

size_t QylUtils::getFileSize(std::string_view path) {
    std::error_code error;
    const size_t size = fs::file_size(path, error);
    // On an error file_size gives the largest possible number, which must not pass for a size.
    return error ? 0 : size;
}

void QylUtils::CopyFile(std::string_view from, std::string_view to) {
    std::error_code ignored;
    fs::copy_file(getFullPath(from), getFullPath(to), fs::copy_options::overwrite_existing, ignored);
}

bool QylUtils::GetHttpFile(std::string_view url, int timeoutMs) {
    // Without a slash npos + 1 wraps to 0, and the whole URL is taken as the name.
    const std::string_view name = url.substr(url.rfind('/') + 1);
    const auto fail = [name](const auto&... reason) {
        engine::log::info("Cannot download \"", name, "\": ", reason...);
        return false;
    };
    if (!isPlainFileName(name)) return fail("that is no file name");
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) return fail("libcurl does not start");

    // To libcurl, zero seconds is no limit at all.
    const long seconds = std::max(timeoutMs / 1000, 1);
    std::string body;
    startWebTransfer(curl.get(), std::string(url));
    // Limits the whole transfer, connecting included. Milliseconds are cut to whole seconds: 2500
    // gives 2, and 400 is raised to 1.
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, seconds);
    curl_easy_setopt(curl.get(), CURLOPT_CONNECTTIMEOUT, seconds);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, write_data);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
    if (const CURLcode result = curl_easy_perform(curl.get()); result != CURLE_OK) {
        return fail(curl_easy_strerror(result));
    }
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    // By default libcurl counts an error page as a successful transfer, so the status needs a
    // check of its own.
    if (!isSuccessStatus(status)) return fail("status ", status);
    return engine::writeFileAtomically(engine::concat(engine::files().writablePath(), name), body);
}
