#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// When a looping animation plays: only while it is loaded, shown and the application is active.
// It runs the player's frame clock itself. The Qt Lottie 6.4 player's own start, play and pause
// also send its render thread back to the current frame, which stalls that thread for good once
// it has drawn frames ahead; stopping and starting the clock alone keeps the picture on the frame
// where it stopped and goes on from there. The player begins at frame 0.
class AnimationPlayback : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *player READ player WRITE setPlayer NOTIFY playerChanged)
    Q_PROPERTY(bool ready READ ready WRITE setReady NOTIFY readyChanged)
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    Q_PROPERTY(bool applicationActive READ applicationActive WRITE setApplicationActive NOTIFY
                   applicationActiveChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)

public:
    explicit AnimationPlayback(QObject *parent = nullptr);

    QObject *player() const { return m_player; }
    // The player's frame clock is its one timer.
    void setPlayer(QObject *player);
    bool ready() const { return m_ready; }
    void setReady(bool ready);
    bool shown() const { return m_shown; }
    void setShown(bool shown);
    bool applicationActive() const { return m_applicationActive; }
    void setApplicationActive(bool active);
    bool playing() const { return m_playing; }

    // The animation resource of that name among the application's resources.
    Q_INVOKABLE static QUrl source(const QString &name);
    // The player's frame rate for a speed factor: whole frames per second, at least one.
    Q_INVOKABLE static int frameRate(int ownFrameRate, double speed);

signals:
    void playerChanged();
    void readyChanged();
    void shownChanged();
    void applicationActiveChanged();
    void playingChanged();

private:
    void update();
    void runClock();

    QPointer<QObject> m_player;
    QPointer<QTimer> m_clock;
    bool m_ready = false;
    bool m_shown = false;
    bool m_applicationActive = false;
    bool m_playing = false;
};
