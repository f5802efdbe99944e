#pragma once

#include "platform/Async.h"
#include "platform/Clock.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The connecting status text's counter: while running it moves to the next of ten progress
// texts once per interval, starting again from the first value each time it starts. It follows
// a timer, not the connection. Paused (its window cannot be seen), it keeps its step and runs no
// timer; it goes on a whole interval after it resumes.
class ConnectingSteps : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // Seconds between two steps; a value of zero or less stops the stepping.
    Q_PROPERTY(double interval READ interval WRITE setInterval NOTIFY intervalChanged)
    Q_PROPERTY(int firstIndex READ firstIndex WRITE setFirstIndex NOTIFY firstIndexChanged)
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
    Q_PROPERTY(bool paused READ paused WRITE setPaused NOTIFY pausedChanged)
    Q_PROPERTY(int index READ index NOTIFY indexChanged)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)

public:
    explicit ConnectingSteps(QObject *parent = nullptr);
    ~ConnectingSteps() override;

    // The ten texts, looked up afresh in the current language.
    static QStringList steps();

    double interval() const { return m_interval; }
    void setInterval(double seconds);
    int firstIndex() const { return m_firstIndex; }
    void setFirstIndex(int index);
    bool running() const { return m_running; }
    // Starting puts the index back to its first value.
    void setRunning(bool running);
    bool paused() const { return m_paused; }
    void setPaused(bool paused);
    // Whether a timer is waiting for the next step.
    bool isTicking() const { return static_cast<bool>(m_timer); }
    int index() const { return m_index; }
    QString text() const;

    // The next step, wrapping after the tenth.
    Q_INVOKABLE void advance();
    // Where the time between steps comes from; the system clock unless a test sets one.
    void setClock(Clock &clock);

signals:
    void intervalChanged();
    void firstIndexChanged();
    void runningChanged();
    void pausedChanged();
    void indexChanged();
    void textChanged();
    // After each timed step, with the text it replaced: the view cross-fades from it.
    void stepped(const QString &previousText);

private:
    void setIndex(int index);
    void restartTimer();
    static QCoro::Task<void> tick(QPointer<ConnectingSteps> self, Clock &clock,
                                  Clock::Duration period, CancellationToken token);

    Clock *m_clock;
    double m_interval = 3.0;
    int m_firstIndex = 0;
    bool m_running = false;
    bool m_paused = false;
    int m_index = 0;
    TaskHandle m_timer;
};
