#pragma once

#include <QObject>

class QWindow;

// One per window, shared by every view in it: turns the window's exposure, its visibility and
// its being covered by other windows into one signal.
class ExposureWatch final : public QObject {
    Q_OBJECT
public:
    // The window's watch, made on first use; it goes with the window.
    static ExposureWatch *of(QWindow *window);

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void changed();

private:
    explicit ExposureWatch(QWindow *window);
};
