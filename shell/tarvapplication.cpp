#include "shell/tarvapplication.h"

#include <cstdio>
#include <exception>
#include <new>

#include "shell/qttranslations.h"
#include "shell/systemlook.h"
#include "widgets/deferrederrors.h"
#include "widgets/messageboxes.h"

namespace tarv {
namespace {

constexpr char OutOfMemory[] = "Zu wenig Arbeitsspeicher.";
constexpr char Unknown[] = "Ein unbekannter Fehler ist aufgetreten.";

// The text the player reads. The pointer lives as long as `error` does.
const char* textOf(const std::exception_ptr& error) noexcept
{
    try {
        std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
        return OutOfMemory;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return Unknown;
    }
}

} // namespace

TarvApplication::TarvApplication(int& argc, char** argv)
    : QApplication(argc, argv),
      errorBox([this](const QString& text) { boxes::error(activeWindow(), text); }),
      warningBox([this](const QString& text) { boxes::warn(activeWindow(), text); })
{
    // The X11 window class, which the desktop entry's StartupWMClass names.
    setApplicationName(QStringLiteral("Tarv"));
    // Wayland desktops match the window to its desktop entry by this id.
    setDesktopFileName(QStringLiteral(TARV_APP_ID));
    installGermanQtTexts(*this);
    applySystemLook();
}

bool TarvApplication::notify(QObject* receiver, QEvent* event)
{
    // The boxes are shown after the catch block so that their own event loops
    // do not run while the exception object is still being handled.
    std::exception_ptr error;
    bool result = false;
    ++deliveryDepth_;
    try {
        result = QApplication::notify(receiver, event);
    } catch (...) {
        error = std::current_exception();
    }
    --deliveryDepth_;
    // Events delivered inside this one (a box's loop, a sent event) belong to
    // the same handler; it is done only when the outermost delivery returns.
    if (deliveryDepth_ == 0)
        showDeferredErrors();
    if (!error)
        return result;
    show(errorBox, textOf(error));
    return false;
}

// The last resort: when even the box fails (no memory left, most likely),
// the text goes to the terminal and the program carries on.
void TarvApplication::show(const std::function<void(const QString&)>& box, const char* text) noexcept
{
    try {
        box(QString::fromUtf8(text));
    } catch (...) {
        std::fprintf(stderr, "Tarv: %s\n", text);
    }
}

// Errors deferred while the boxes show join the queue being shown.
void TarvApplication::showDeferredErrors() noexcept
{
    if (showingDeferred_)
        return;
    showingDeferred_ = true;
    while (const std::optional<deferredErrors::Deferred> deferred = deferredErrors::takeOldest())
        show(deferred->severity == deferredErrors::Severity::Warning ? warningBox : errorBox, deferred->text.c_str());
    showingDeferred_ = false;
}

} // namespace tarv
