/*
 * All button behaviour comes from QQuickAbstractButton.
 */
#include "ButtonTemplate.h"

ButtonTemplate::ButtonTemplate(QQuickItem *parent)
    : QQuickAbstractButton(parent)
{
}
