#include "highscore/highscorelist.h"

#include <algorithm>

#include "highscore/ioerror.h"
#include "highscore/listfile.h"
#include "highscore/recordio.h"
#include "highscore/windows1252.h"

namespace tarv {
namespace {

constexpr const char* Proposal = "Ein Genie";
constexpr std::size_t MaxConfirmationBytes = 255;

std::string cut(std::string text, std::size_t bytes)
{
    text.resize(std::min(text.size(), bytes));
    return text;
}

// The name loop: only "&Ja" leaves it, and every new try starts from the
// proposal. When the application quits no answer can come any more; the name
// on offer at that moment is taken, so the score is not lost.
std::string askConfirmedName(NameDialogs& dialogs)
{
    for (;;) {
        const std::string name =
            cut(utf8ToWindows1252(dialogs.askName(Proposal).value_or(Proposal)), MaxNameBytes);
        if (dialogs.quitting())
            return name;
        const std::string question =
            cut('"' + name + "\" " + utf8ToWindows1252("übernehmen?"), MaxConfirmationBytes);
        if (dialogs.confirm(windows1252ToUtf8(question)) || dialogs.quitting())
            return name;
    }
}

} // namespace

HighscoreList::HighscoreList(std::filesystem::path directory, FileSystem& fs)
    : directory_(std::move(directory)), fs_(fs)
{
}

void HighscoreList::Readscore()
{
    readList(fs_, filePath(), [this](int fd) { readRecords(fd); });
}

void HighscoreList::Writescore()
{
    if (!updateList(fs_, filePath(), [this](int) { return records(); }))
        createList(fs_, filePath(), records(), true);
}

void HighscoreList::Initscore()
{
    if (fs_.exists(filePath()))
        return;
    table_.fill(THighscoreEntry{"leer", 0});
    createList(fs_, filePath(), records(), false);
}

void HighscoreList::Checkscore(std::int32_t points, NameDialogs& dialogs)
{
    if (points <= 0)
        return;
    Readscore();
    if (!placeFor(points))
        return;
    const std::string name = askConfirmedName(dialogs);
    const auto enter = [&]() -> std::optional<Records> {
        const std::optional<int> place = placeFor(points);
        if (!place)
            return std::nullopt;
        for (int from = HighscoreTable::size() - 1; from >= *place; --from)
            table_[from + 1] = table_[from];
        table_[*place] = THighscoreEntry{name, points};
        return records();
    };
    // Another game may have entered a score while the dialogs were open, so
    // the place is found again in the list as it is now.
    while (!updateList(fs_, filePath(), [&](int fd) {
        readRecords(fd);
        return enter();
    })) {
        // The list was removed meanwhile: it is made again from the one read before.
        const std::optional<Records> list = enter();
        if (!list || createList(fs_, filePath(), *list, false))
            return;
    }
}

void HighscoreList::readRecords(int fd)
{
    for (int place = 1; place <= HighscoreTable::size(); ++place) {
        HighscoreRecord record;
        const std::size_t got = readRecord(fs_, fd, record);
        if (got == 0 && place > 1)
            break;
        if (got < RecordSize)
            throw endOfFileError();
        table_[place] = decodeRecord(record);
    }
}

std::optional<int> HighscoreList::placeFor(std::int32_t points) const
{
    for (int place = 1; place <= HighscoreTable::size(); ++place) {
        if (table_[place].Score <= points)
            return place;
    }
    return std::nullopt;
}

Records HighscoreList::records() const
{
    Records all;
    for (const THighscoreEntry& entry : table_)
        all.push_back(encodeRecord(entry));
    return all;
}

} // namespace tarv
