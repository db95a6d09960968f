// Sounds and clips are feedback: when one fails, the window's request returns
// as if it had worked and the error waits to be shown after the handler.
#include <QAction>
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/scratchdir.h"
#include "ui/Tarvmain.h"
#include "ui/sound/sounderrors.h"
#include "widgets/deferrederrors.h"

namespace tarv::test {
namespace {

std::vector<std::string> takeDeferred()
{
    std::vector<std::string> out;
    while (std::optional<deferredErrors::Deferred> deferred = deferredErrors::takeOldest()) {
        EXPECT_EQ(deferred->severity, deferredErrors::Severity::Error) << deferred->text;
        out.push_back(deferred->text);
    }
    return out;
}

struct FeedbackCase {
    const char* what;
    std::function<void(TForm1&)> request;
    std::string error;
};

TEST(MainWindowFeedback, AFailingRequestReturnsAndItsErrorWaits)
{
    // A clip lies in the current directory but not beside this program; no sound file at all.
    test::ScratchDir dir(test::ScratchDir::Current::Enter);
    dir.write("XY_Achse.avi", "RIFF");
    dir.write("Z_Achse.avi", "RIFF");
    const FeedbackCase cases[] = {
        {"clip XY", [](TForm1& f) { f.XY(); }, "AVI kann nicht geöffnet werden"},
        {"clip selected by undo", [](TForm1& f) { f.SelectClip("z_achse.avi"); }, "AVI kann nicht geöffnet werden"},
        {"sound", [](TForm1& f) { f.Krach(1, true); }, soundtext::FileUnreadable},
    };
    TForm1 form;
    takeDeferred();
    for (const FeedbackCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NO_THROW(c.request(form));
        EXPECT_EQ(takeDeferred(), std::vector<std::string>{c.error});
    }
    EXPECT_TRUE(form.Soundeffekte1->isChecked()) << "a missing file keeps the sound on";
}

} // namespace
} // namespace tarv::test
