#pragma once

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The lengths of a stack's flexible spacers: the height that its content leaves over is shared
// equally among them, and a spacer whose share falls below its minimum keeps its minimum while
// the others share the rest. Where the content leaves less than the minimums, each spacer keeps
// its minimum. Lengths are whole points, so what stands between them stays on the pixel grid.
class FlexibleSpacing : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The height that the content leaves over.
    Q_PROPERTY(double room READ room WRITE setRoom NOTIFY roomChanged)
    Q_PROPERTY(QList<double> minimums READ minimums WRITE setMinimums NOTIFY minimumsChanged)
    Q_PROPERTY(QList<double> lengths READ lengths NOTIFY lengthsChanged)

public:
    using QObject::QObject;

    static QList<double> share(double room, const QList<double> &minimums);

    double room() const { return m_room; }
    void setRoom(double room);
    const QList<double> &minimums() const { return m_minimums; }
    void setMinimums(const QList<double> &minimums);
    const QList<double> &lengths() const { return m_lengths; }

signals:
    void roomChanged();
    void minimumsChanged();
    void lengthsChanged();

private:
    void update();

    double m_room = 0;
    QList<double> m_minimums;
    QList<double> m_lengths;
};
