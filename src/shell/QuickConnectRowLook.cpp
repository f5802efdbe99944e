/*
 * Holds one quick-connect row's four display flags: active, connected, hovering and dark. Through
 * MenuBarRules it maps them to the row's trailing mark and that mark's theme colour. Every setter
 * goes through set, which emits changed only when a value actually differs.
 */
#include "QuickConnectRowLook.h"

void QuickConnectRowLook::setIsActive(bool isActive)
{
    set(m_isActive, isActive);
}

void QuickConnectRowLook::setConnected(bool connected)
{
    set(m_connected, connected);
}

void QuickConnectRowLook::setHovering(bool hovering)
{
    set(m_hovering, hovering);
}

void QuickConnectRowLook::setDark(bool dark)
{
    set(m_dark, dark);
}

QColor QuickConnectRowLook::markColor() const
{
    return Theme::color(MenuBarRules::markColour(mark()),
                        m_dark ? Theme::Appearance::dark : Theme::Appearance::light);
}

MenuBarRules::Mark QuickConnectRowLook::mark() const
{
    return MenuBarRules::trailingMark(m_isActive, m_connected, m_hovering);
}

void QuickConnectRowLook::set(bool &field, bool value)
{
    if (field == value)
        return;
    field = value;
    emit changed();
}
