#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// When a looping animation plays: only while it is loaded, shown and the application is active.
// The first run starts from the first frame; every later run resumes from the frame where the
// player paused, so hiding, redrawing or leaving the application never restarts it.
class AnimationPlayback : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool ready READ ready WRITE setReady NOTIFY readyChanged)
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    Q_PROPERTY(bool applicationActive READ applicationActive WRITE setApplicationActive NOTIFY
                   applicationActiveChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)

public:
    explicit AnimationPlayback(QObject *parent = nullptr);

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
    void readyChanged();
    void shownChanged();
    void applicationActiveChanged();
    void playingChanged();

    void startRequested();
    void pauseRequested();
    void resumeRequested();

private:
    void update();

    bool m_ready = false;
    bool m_shown = false;
    bool m_applicationActive = false;
    bool m_playing = false;
    bool m_started = false;
};
