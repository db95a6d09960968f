#pragma once

#include <QLabel>
#include <QString>

namespace tarv {

// A label of the size of one of the program's pictures that decodes the
// picture only when it is first shown, so a dialog built at start-up costs
// nothing until it opens.
class DeferredPicture final : public QLabel {
public:
    DeferredPicture(const QString& picture, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString picture_;
};

} // namespace tarv
