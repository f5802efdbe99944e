#include "PopupFocus.h"

PopupFocus::PopupFocus(QObject *parent)
    : QObject(parent)
{
}

Qt::FocusReason PopupFocus::reasonGiven(const QQuickItem *opener)
{
    // A control shows its ring exactly while it has the focus from the keyboard.
    const bool fromKeyboard = opener && opener->property("visualFocus").toBool();
    return fromKeyboard ? Qt::TabFocusReason : Qt::PopupFocusReason;
}

int PopupFocus::reasonFor(QQuickItem *opener) const
{
    return reasonGiven(opener);
}
