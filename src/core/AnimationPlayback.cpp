/*
 * Combines ready, shown and application-active into playing, and starts or stops the player's
 * frame timer to match. Setting a player stops the old one's timer and brings the new one's into
 * line with the current playing value.
 */
#include "AnimationPlayback.h"

#include <QtMath>

AnimationPlayback::AnimationPlayback(QObject *parent)
    : QObject(parent)
{
}

void AnimationPlayback::setPlayer(QObject *player)
{
    if (player == m_player)
        return;
    // The old player's clock is stopped so that it does not run on after this object lets the
    // player go.
    if (m_clock)
        m_clock->stop();
    m_player = player;
    // A player with no direct QTimer child leaves the clock null, and runClock then does nothing.
    m_clock = player ? player->findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    emit playerChanged();
    runClock();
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
    // The product is rounded and kept at one or more: 30 fps at speed 0.5 gives 15, and at 0.01 it
    // rounds to 0 and becomes 1.
    return qMax(1, qRound(ownFrameRate * speed));
}

void AnimationPlayback::update()
{
    const bool play = m_ready && m_shown && m_applicationActive;
    // Leaving early unless the combined value changes keeps a repeated setter from restarting the
    // running timer.
    if (play == m_playing)
        return;
    m_playing = play;
    runClock();
    emit playingChanged();
}

void AnimationPlayback::runClock()
{
    if (!m_clock)
        return;
    if (m_playing)
        m_clock->start();
    else
        m_clock->stop();
}
