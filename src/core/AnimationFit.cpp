/*
 * Keeps the content and frame sizes and works out the scale from them at every read; a change of
 * either size emits the one signal that all four properties share.
 */
#include "AnimationFit.h"

#include <algorithm>

AnimationFit::AnimationFit(QObject *parent)
    : QObject(parent)
{
}

void AnimationFit::setContentSize(QSizeF size)
{
    if (size == m_contentSize)
        return;
    m_contentSize = size;
    emit changed();
}

void AnimationFit::setFrameSize(QSizeF size)
{
    if (size == m_frameSize)
        return;
    m_frameSize = size;
    emit changed();
}

double AnimationFit::aspectFitScale(QSizeF content, QSizeF frame)
{
    if (content.isEmpty() || frame.isEmpty())
        return 0.0;
    // Content 200×100 in a 100×100 frame gives min(0.5, 1.0) = 0.5, a fitted size of 100×50.
    return std::min(frame.width() / content.width(), frame.height() / content.height());
}
