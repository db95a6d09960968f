#pragma once

#include <QString>
#include <QWidget>

namespace tarv {

// A black panel framed by a raised outer and a lowered inner bevel, with an
// optional caption centred in bold red: the look of the counters.
class BevelPanel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)

public:
    explicit BevelPanel(QWidget* parent = nullptr);

    QString caption() const { return caption_; }
    void setCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
};

} // namespace tarv
