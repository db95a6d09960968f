#include "ui/outsidefile.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <windows.h>

namespace tarv {
namespace {

// Names that Windows gives to devices in every folder, with any extension
// and in any case: "CON.wav" may be the console and "COM1.avi" a serial
// line, which a read would wait on for ever. Refused before anything opens.
bool isDeviceName(const QString& path)
{
    static const QStringList devices = {
        QStringLiteral("CON"),     QStringLiteral("PRN"),     QStringLiteral("AUX"),
        QStringLiteral("NUL"),     QStringLiteral("CONIN$"),  QStringLiteral("CONOUT$"),
        QStringLiteral("CLOCK$"),
    };
    // Windows ignores what follows the first dot, and spaces before it.
    const QString stem = QFileInfo(path).fileName().section(QLatin1Char('.'), 0, 0).trimmed().toUpper();
    if (devices.contains(stem))
        return true;
    if (stem.size() != 4 || !(stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT"))))
        return false;
    // COM1 to COM9, also written with the superscript digits ¹ ² ³, and COM0.
    const QChar digit = stem.back();
    return (digit >= QLatin1Char('0') && digit <= QLatin1Char('9')) || digit == QChar(0x00B9) ||
           digit == QChar(0x00B2) || digit == QChar(0x00B3);
}

class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle()
    {
        if (handle_ != INVALID_HANDLE_VALUE)
            ::CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

} // namespace

OutsideFile readOutsideFile(const QString& path, qint64 maxBytes)
{
    if (isDeviceName(path))
        return {};
    // A folder cannot be opened so; a pipe or device reached some other way
    // is no file on a disk.
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    const Handle file(::CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size{};
    if (file.get() == INVALID_HANDLE_VALUE || ::GetFileType(file.get()) != FILE_TYPE_DISK ||
        !::GetFileSizeEx(file.get(), &size))
        return {};
    if (size.QuadPart > maxBytes)
        return {OutsideFile::Status::TooLarge, {}};

    // What was there when the size was taken: a file that grows meanwhile is
    // not read further.
    QByteArray bytes(qsizetype(size.QuadPart), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        DWORD n = 0;
        if (!::ReadFile(file.get(), bytes.data() + got, DWORD(bytes.size() - got), &n, nullptr))
            return {};
        if (n == 0)
            break;
        got += n;
    }
    bytes.truncate(got);
    return {OutsideFile::Status::Read, std::move(bytes)};
}

} // namespace tarv
