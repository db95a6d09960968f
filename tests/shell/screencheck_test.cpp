/*
 * Checks the smallest screen size the program accepts and the error box shown below it. Each size
 * runs as a case of its own, with a driver answering the box. The last test asks for the real
 * primary screen instead of a given size.
 */
#include <gtest/gtest.h>

#include <QSize>
#include <ostream>
#include <string>

#include "shell/screencheck.h"
#include "tests/support/modaldriver.h"

namespace tarv::test {
namespace {

struct ScreenCase {
    QSize size;
    bool passes;
};

// Found by GoogleTest through the namespace of ScreenCase; a failure then names the size, such as
// 799x600.
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.size.width() << "x" << c.size.height(); }

class ScreenCheckTest : public testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenCheckTest, TooSmallAScreenIsRefusedWithTheErrorBox)
{
    // Must exist before the call, since a modal box would otherwise wait for an answer.
    ModalDriver answerer;
    EXPECT_EQ(tarv::checkScreenSize(GetParam().size), GetParam().passes);
    if (GetParam().passes) {
        EXPECT_TRUE(answerer.seen().empty());
        return;
    }
    ASSERT_EQ(answerer.seen().size(), 1u);
    EXPECT_EQ(answerer.seen().front().caption, QStringLiteral("Fehler"));
    EXPECT_EQ(answerer.seen().front().text,
              QStringLiteral("Dieses Programm benötigt eine Bildschirmauflösung von mindestens 800 x 600 Pixeln. "
                             "Bitte ändern Sie zuvor die entsprechenden Optionen in der Systemsteuerung."));
    EXPECT_EQ(answerer.seen().front().buttons, QStringList{QStringLiteral("OK")});
}

// The limit itself passes, and one pixel less in either direction alone is refused.
INSTANTIATE_TEST_SUITE_P(Sizes, ScreenCheckTest,
                         testing::Values(ScreenCase{{800, 600}, true}, ScreenCase{{1920, 1080}, true},
                                         ScreenCase{{799, 600}, false}, ScreenCase{{800, 599}, false},
                                         ScreenCase{{640, 480}, false}),
                         [](const testing::TestParamInfo<ScreenCase>& info) {
                             // Test names allow only letters, digits and underscores, hence
                             // "800x600" without spaces.
                             return std::to_string(info.param.size.width()) + "x" +
                                    std::to_string(info.param.size.height());
                         });

TEST(ScreenCheck, PrimaryScreenOfTheTestPlatformPasses)
{
    // The offscreen platform's screen is 800 by 800.
    ModalDriver answerer;
    EXPECT_TRUE(tarv::checkPrimaryScreen());
    EXPECT_TRUE(answerer.seen().empty());
}

} // namespace
} // namespace tarv::test
