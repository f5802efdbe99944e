/*
 * Stores the callback that each animation time update then invokes.
 */
#include "FrameTicker.h"

FrameTicker::FrameTicker(std::function<void()> onFrame, QObject *parent)
    : QAbstractAnimation(parent)
    , m_onFrame(std::move(onFrame))
{
}
