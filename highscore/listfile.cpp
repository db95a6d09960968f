#include "highscore/listfile.h"

#include <cerrno>

#include "highscore/ioerror.h"
#include "highscore/liststeps.h"
#include "highscore/recordio.h"

namespace tarv {

bool createList(FileSystem& fs, const std::filesystem::path& path, const Records& records, bool replace)
{
    const std::filesystem::path target = followLinks(fs, path);
    std::filesystem::path name;
    const int fd = createBeside(fs, target, 0666, name);
    if (fd < 0)
        throw ioError(errno);
    try {
        OpenFile file(fs, fd);
        writeAndSync(fs, fd, records);
        file.close();
        if (replace ? fs.rename(name, target) != 0 : fs.renameNoReplace(name, target) != 0) {
            // Another game made a list first; if it has locked it since, it
            // may have cleared this new file away already.
            if (!replace && (errno == EEXIST || (errno == ENOENT && fs.exists(target)))) {
                fs.unlink(name);
                return false;
            }
            throw ioError(errno);
        }
    } catch (...) {
        fs.unlink(name);
        throw;
    }
    syncDirectory(fs, target);
    return true;
}

} // namespace tarv
