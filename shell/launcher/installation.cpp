#include "shell/launcher/installation.h"

#include <cerrno>
#include <string_view>
#include <utility>

#include <unistd.h>

#include "shell/launcher/failure.h"

namespace tarv::launcher {
namespace {

// The kernel's path of this program: absolute, without links, "." or "..".
std::string ownPath()
{
    std::string path(256, '\0');
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
        if (n < 0)
            fail("/proc/self/exe kann nicht gelesen werden", errno);
        if (static_cast<std::size_t>(n) < path.size()) {
            path.resize(static_cast<std::size_t>(n));
            return path;
        }
        path.resize(path.size() * 2);
    }
}

std::string joined(std::string directory, std::string_view name)
{
    if (directory.back() != '/')
        directory += '/';
    directory += name;
    return directory;
}

// Leaves the directory of an absolute path.
void removeLastName(std::string& path)
{
    const std::size_t slash = path.rfind('/');
    path.erase(slash == 0 ? 1 : slash);
}

// `relative` followed from `directory` by names alone: with no links on the
// way (the kernel's path has none), ".." is the parent `cd -P` would find.
std::string followed(std::string directory, std::string_view relative)
{
    while (!relative.empty()) {
        const std::size_t slash = relative.find('/');
        const std::string_view step = relative.substr(0, slash);
        relative.remove_prefix(slash == std::string_view::npos ? relative.size() : slash + 1);
        if (step.empty() || step == ".")
            continue;
        if (step == "..") {
            removeLastName(directory);
        } else {
            directory = joined(std::move(directory), step);
        }
    }
    return directory;
}

} // namespace

Installation locateInstallation()
{
    std::string commandDirectory = ownPath();
    removeLastName(commandDirectory);
    const std::string prefix = followed(std::move(commandDirectory), TARV_BIN_TO_PREFIX);
    return {joined(prefix, TARV_PROGRAM_DIR), joined(prefix, TARV_SHARE_DIR)};
}

} // namespace tarv::launcher
