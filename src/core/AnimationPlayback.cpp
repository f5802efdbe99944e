#include "AnimationPlayback.h"

#include <QtMath>

AnimationPlayback::AnimationPlayback(QObject *parent)
    : QObject(parent)
{
}

void AnimationPlayback::setReady(bool ready)
{
    if (ready == m_ready)
        return;
    m_ready = ready;
    emit readyChanged();
    update();
}

void AnimationPlayback::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    emit shownChanged();
    update();
}

void AnimationPlayback::setApplicationActive(bool active)
{
    if (active == m_applicationActive)
        return;
    m_applicationActive = active;
    emit applicationActiveChanged();
    update();
}

QUrl AnimationPlayback::source(const QString &name)
{
    return QUrl(QStringLiteral("qrc:/halvex/animations/%1.json").arg(name));
}

int AnimationPlayback::frameRate(int ownFrameRate, double speed)
{
    return qMax(1, qRound(ownFrameRate * speed));
}

void AnimationPlayback::update()
{
    const bool play = m_ready && m_shown && m_applicationActive;
    if (play == m_playing)
        return;
    m_playing = play;
    emit playingChanged();
    if (!play)
        emit pauseRequested();
    else if (m_started)
        emit resumeRequested();
    else {
        m_started = true;
        emit startRequested();
    }
}
