/*
 * Turns four inputs (active, connected, hovering, dark) into what a quick-connect row draws: a
 * trailing mark's symbol, colour and size, and whether the row is highlighted. The mark is first
 * chosen by the private mark(), and MenuBarRules then maps it to a symbol and a size. Every
 * property, input or derived, notifies through the one changed signal, so a change to any input
 * makes QML read all the derived values again.
 */
#pragma once

#include "MenuBarRules.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// How one quick-connect row looks for its node's state and the pointer: the trailing mark and
// the highlight behind the row.
class QuickConnectRowLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isActive READ isActive WRITE setIsActive NOTIFY changed)
    Q_PROPERTY(bool connected READ connected WRITE setConnected NOTIFY changed)
    Q_PROPERTY(bool hovering READ hovering WRITE setHovering NOTIFY changed)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY changed)
    // The mark's symbol name; empty for none.
    Q_PROPERTY(QString markSymbol READ markSymbol NOTIFY changed)
    Q_PROPERTY(QColor markColor READ markColor NOTIFY changed)
    Q_PROPERTY(qreal markSize READ markSize NOTIFY changed)
    Q_PROPERTY(bool highlighted READ highlighted NOTIFY changed)

public:
    using QObject::QObject;

    bool isActive() const { return m_isActive; }
    void setIsActive(bool isActive);
    bool connected() const { return m_connected; }
    void setConnected(bool connected);
    bool hovering() const { return m_hovering; }
    void setHovering(bool hovering);
    bool dark() const { return m_dark; }
    void setDark(bool dark);

    // Symbol and size both come from the same mark(), so they always describe the same mark.
    QString markSymbol() const { return MenuBarRules::markSymbol(mark()); }
    QColor markColor() const;
    qreal markSize() const { return MenuBarRules::markSize(mark()); }
    // Only isActive and hovering decide the highlight; connected and dark play no part in it.
    bool highlighted() const { return MenuBarRules::isHighlighted(m_isActive, m_hovering); }

signals:
    // One signal serves every property because each derived value depends on several inputs, and a
    // per-property signal would have to fire for each of them anyway.
    void changed();

private:
    MenuBarRules::Mark mark() const;
    void set(bool &field, bool value);

    bool m_isActive = false;
    bool m_connected = false;
    bool m_hovering = false;
    bool m_dark = false;
};
