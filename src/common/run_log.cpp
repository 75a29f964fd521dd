#include "common/run_log.h"

#include <cstdio>
#include <ctime>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kolv {
namespace {

std::string timeStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[32] = {};
    if (localtime_r(&now, &local) != nullptr)
        std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S ", &local);
    return text;
}

// One line, made whole before it is written; a line break inside the text (a game line read
// from a file) would make one entry look like two.
std::string entry(std::string_view text)
{
    std::string line = timeStamp();
    for (const char c : text)
        line.push_back(c == '\n' || c == '\r' ? ' ' : c);
    line.push_back('\n');
    return line;
}

}  // namespace

RunLog::RunLog(std::string path) : m_path(std::move(path))
{
}

void RunLog::startRun() const
{
    if (m_path.empty())
        return;
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(m_path).parent_path(), error);
    for (int older = kRunsKept - 1; older >= 1; --older) {
        const std::string from = older == 1 ? m_path : m_path + "." + std::to_string(older - 1);
        std::rename(from.c_str(), (m_path + "." + std::to_string(older)).c_str());
    }
}

void RunLog::line(std::string_view text) const
{
    if (m_path.empty())
        return;
    // Never a FIFO or a link put in the log's place: O_NOFOLLOW, O_NONBLOCK and a look at
    // what was opened before anything is written.
    const int fd = ::open(
        m_path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    struct stat status {};
    const std::string bytes = entry(text);
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)
        && static_cast<std::uintmax_t>(status.st_size) + bytes.size() <= kMostBytes) {
        [[maybe_unused]] const auto written = ::write(fd, bytes.data(), bytes.size());
    }
    ::close(fd);
}

void RunLog::unreadable(const std::string& path, ReadRefusal refusal, std::uintmax_t limit) const
{
    if (refusal == ReadRefusal::None || refusal == ReadRefusal::Absent)
        return;
    line("unreadable " + path + ": " + describeRefusal(refusal, limit));
}

}  // namespace kolv
