#include "shell/launcher/datalinks.h"

#include <cerrno>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "shell/launcher/failure.h"
#include "shell/launcher/installation.h"
#include "shell/launcher/playerdirectory.h"

namespace tarv::launcher {
namespace {

using Patterns = std::initializer_list<std::string_view>;

// A shell pattern that is a name or "*" and a suffix; like the shell's "*",
// it takes no name that starts with a dot.
bool matches(std::string_view name, Patterns patterns)
{
    for (std::string_view pattern : patterns) {
        if (pattern.starts_with('*') ? !name.starts_with('.') && name.ends_with(pattern.substr(1))
                                     : name == pattern)
            return true;
    }
    return false;
}

// Calls visit(entry) for the entries of a directory but "." and "..".
// Returns 0, or the errno when the directory cannot be read.
template <typename Visit>
int forEachEntry(const std::string& directory, Visit visit)
{
    DIR* listing = ::opendir(directory.c_str());
    if (listing == nullptr)
        return errno;
    errno = 0;
    while (const dirent* entry = ::readdir(listing)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            visit(*entry);
        errno = 0;
    }
    const int error = errno;
    ::closedir(listing);
    return error;
}

class Linker {
public:
    explicit Linker(const PlayerDirectory& player) : player_(player) {}

    void removeDeadLinks() const
    {
        const int unread = forEachEntry(player_.path, [this](const dirent& entry) {
            if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN)
                return;
            if (!matches(entry.d_name, {"*.wav", "*.avi", "Tarv.hlp"}) || !leadsNowhere(entry.d_name))
                return;
            if (::unlinkat(player_.descriptor, entry.d_name, 0) == 0 || errno == ENOENT)
                return;
            const int error = errno;
            fail("Verweis " + pathOf(entry.d_name) + " kann nicht entfernt werden", error);
        });
        if (unread != 0)
            fail("Spielerverzeichnis " + player_.path + " kann nicht gelesen werden", unread);
    }

    // A directory that is missing or unreadable has nothing to link.
    void linkInstalled(const std::string& directory, Patterns patterns)
    {
        forEachEntry(directory, [&](const dirent& entry) {
            if (matches(entry.d_name, patterns))
                keepLinked(entry.d_name, directory + '/' + entry.d_name);
        });
    }

private:
    std::string pathOf(const char* name) const { return player_.path + '/' + name; }

    bool leadsNowhere(const char* name) const
    {
        struct stat target;
        return ::fstatat(player_.descriptor, name, &target, 0) != 0
               && (errno == ENOENT || errno == ENOTDIR || errno == ELOOP);
    }

    void keepLinked(const char* name, const std::string& target)
    {
        struct stat present;
        if (::fstatat(player_.descriptor, name, &present, AT_SYMLINK_NOFOLLOW) == 0
            && (!S_ISLNK(present.st_mode) || leadsTo(name, target)))
            return;
        placeLink(name, target);
    }

    // By its text, or like `test -ef` to the same file by another way.
    bool leadsTo(const char* name, const std::string& target) const
    {
        std::string text(target.size() + 1, '\0');
        const ssize_t n = ::readlinkat(player_.descriptor, name, text.data(), text.size());
        if (n >= 0 && std::string_view(text.data(), static_cast<std::size_t>(n)) == target)
            return true;
        struct stat linked;
        struct stat installed;
        return ::fstatat(player_.descriptor, name, &linked, 0) == 0 && ::stat(target.c_str(), &installed) == 0
               && linked.st_dev == installed.st_dev && linked.st_ino == installed.st_ino;
    }

    // Made under a name of its own and renamed over the old one, so that the
    // name is never missing, not even for a start beside this one.
    void placeLink(const char* name, const std::string& target)
    {
        if (temporary_.empty())
            temporary_ = ".tarv-link-" + std::to_string(::getpid());
        int made = ::symlinkat(target.c_str(), player_.descriptor, temporary_.c_str());
        if (made != 0 && errno == EEXIST) {
            // Left by a launcher of the same number that was stopped halfway.
            ::unlinkat(player_.descriptor, temporary_.c_str(), 0);
            made = ::symlinkat(target.c_str(), player_.descriptor, temporary_.c_str());
        }
        if (made == 0 && ::renameat(player_.descriptor, temporary_.c_str(), player_.descriptor, name) == 0)
            return;
        const int error = errno;
        ::unlinkat(player_.descriptor, temporary_.c_str(), 0);
        fail("Verweis " + pathOf(name) + " kann nicht angelegt werden", error);
    }

    const PlayerDirectory& player_;
    std::string temporary_;
};

} // namespace

void refreshDataLinks(const PlayerDirectory& player, const Installation& installation)
{
    Linker linker(player);
    linker.removeDeadLinks();
    linker.linkInstalled(installation.dataDirectory, {"*.wav", "Tarv.hlp"});
    linker.linkInstalled(installation.programDirectory, {"*.avi"});
}

} // namespace tarv::launcher
