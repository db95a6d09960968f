#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

#include <optional>

#include "ui/clips/aviclip.h"

namespace tarv {

// The animation area Animate1: shows a silent AVI clip, still on its first
// frame or looping endlessly at the clip's own frame rate. Sized to the
// frame size of the open clip, its top left corner staying put.
class Animate : public QWidget {
    Q_OBJECT

public:
    explicit Animate(QWidget* parent = nullptr);

    // Selects a clip by path. A name equal to the current one but for case
    // does nothing; otherwise the clip stops, the new one opens and shows its
    // first frame. Throws tarv::Error(AviOpenError) if it cannot be opened,
    // keeping the earlier name with no clip open.
    void setFileName(const QString& path);
    QString fileName() const;

    // true loops the clip from its first frame (opening the selected file if
    // none is open; throws as above); false stops it on its first frame.
    void setActive(bool active);
    bool active() const;

    bool isOpen() const;
    int frameCount() const;
    int currentFrame() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void open();
    void showFrame(int index);
    void nextFrame();

    QString fileName_;
    std::optional<AviClip> clip_;
    int frame_ = 0;
    QTimer timer_;
};

} // namespace tarv
