#include "highscore/filesystem.h"

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarv {
namespace {

class SystemFileSystem final : public FileSystem {
public:
    int open(const std::string& path, int flags, mode_t mode) override
    {
        return ::open(path.c_str(), flags | O_CLOEXEC, mode);
    }
    int fstat(int fd, struct stat& info) override { return ::fstat(fd, &info); }
    ssize_t read(int fd, void* buffer, std::size_t size) override { return ::read(fd, buffer, size); }
    ssize_t write(int fd, const void* data, std::size_t size) override { return ::write(fd, data, size); }
    int fsync(int fd) override { return ::fsync(fd); }
    int close(int fd) override { return ::close(fd); }
    int rename(const std::string& from, const std::string& to) override
    {
        return std::rename(from.c_str(), to.c_str());
    }
    int unlink(const std::string& path) override { return ::unlink(path.c_str()); }
    bool exists(const std::string& path) override
    {
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0;
    }
};

} // namespace

FileSystem& FileSystem::system()
{
    static SystemFileSystem fs;
    return fs;
}

} // namespace tarv
