#include "FocusKeeper.h"

#include "SheetActivation.h"

#include <QtGui/private/qguiapplication_p.h>

namespace {

// Why `item` got the focus: a control keeps it, so a focus given back shows the same.
Qt::FocusReason reasonOf(const QQuickItem *item)
{
    const QVariant reason = item->property("focusReason");
    return reason.isValid() ? static_cast<Qt::FocusReason>(reason.toInt()) : Qt::OtherFocusReason;
}

// A row of a list that is one Tab stop: a control of its own, which takes the focus from a click
// and from the list's arrow keys, though not from Tab.
bool isRowOfList(const QQuickItem *item)
{
    const QVariant policy = item->property("focusPolicy");
    if (!policy.isValid() || !(policy.toInt() & Qt::ClickFocus))
        return false;
    for (const QQuickItem *parent = item->parentItem(); parent; parent = parent->parentItem()) {
        if (parent->isFocusScope() && parent->activeFocusOnTab())
            return true;
    }
    return false;
}

// A control: something Tab, or the arrow keys of a list, give the keyboard focus to.
bool isControl(const QQuickItem *item)
{
    return item && (item->activeFocusOnTab() || isRowOfList(item));
}

// The item lies in a popup (a menu, a dialog), which shows over the window's content.
bool isInPopup(const QQuickItem *item)
{
    for (const QQuickItem *ancestor = item; ancestor; ancestor = ancestor->parentItem()) {
        if (ancestor->inherits("QQuickPopupItem"))
            return true;
    }
    return false;
}

} // namespace

FocusKeeper::FocusKeeper(QObject *parent)
    : QObject(parent)
{
}

FocusKeeper::~FocusKeeper() = default;

void FocusKeeper::setWindow(QQuickWindow *window)
{
    if (window == m_window)
        return;
    disconnect(m_focusChanges);
    disconnect(m_hiding);
    m_window = window;
    m_lastControl = nullptr;
    m_controlHadFocus = false;
    m_windowLeft = false;
    m_sheetActivation.reset();
    if (window) {
        m_focusChanges =
            connect(window, &QQuickWindow::activeFocusItemChanged, this, &FocusKeeper::noteFocus);
        m_sheetActivation = std::make_unique<SheetActivation>(window);
    }
    emit windowChanged();
}

void FocusKeeper::noteFocus()
{
    QQuickItem *now = m_window->activeFocusItem();
    // An inactive window has no focus item; it gets its own back as it is activated.
    if (!now) {
        m_windowLeft = true;
        return;
    }
    if (isInPopup(now))
        return;
    if (isControl(now)) {
        remember(now);
        // A window that is activated again gives the focus to the control that had it last, even
        // where that control has been hidden or disabled meanwhile.
        if (!canTakeFocus(now))
            giveBackLater(now);
        return;
    }
    if (m_controlHadFocus && hasFallen(now))
        giveBackLater(now);
}

void FocusKeeper::remember(QQuickItem *control)
{
    // Back with its window, a control shows its focus again as it showed it before; not while a
    // sheet blocks the window, whose keyboard is the sheet's. The reason Qt gives it depends on
    // the platform: X11 names the window's activation, Wayland none.
    if (control == m_lastControl && m_windowLeft) {
        if (!QGuiApplicationPrivate::instance()->isWindowBlocked(m_window))
            control->setProperty("focusReason", QVariant::fromValue(m_reason));
    } else {
        m_reason = reasonOf(control);
    }
    m_windowLeft = false;
    m_lastControl = control;
    m_controlHadFocus = true;
    // Qt leaves the focus on a control that is hidden.
    disconnect(m_hiding);
    m_hiding =
        connect(control, &QQuickItem::visibleChanged, this, [this, kept = QPointer(control)] {
            if (kept && !kept->isVisible() && m_window->activeFocusItem() == kept)
                giveBackLater(kept);
        });
}

bool FocusKeeper::hasFallen(const QQuickItem *focused) const
{
    return focused == m_window->contentItem() || !canTakeFocus(m_lastControl) ||
           focused->isAncestorOf(m_lastControl);
}

void FocusKeeper::giveBackLater(QQuickItem *fallenTo)
{
    // After the change is over: whoever moves the focus on meanwhile (a click, a step that
    // focuses its field) has the last word.
    QMetaObject::invokeMethod(
        this, [this, lost = QPointer(fallenTo)] { giveBack(lost); }, Qt::QueuedConnection);
}

void FocusKeeper::giveBack(const QPointer<QQuickItem> &fallenTo)
{
    if (!m_window || !m_window->isVisible() || !fallenTo || m_window->activeFocusItem() != fallenTo)
        return;
    QQuickItem *target = canTakeFocus(m_lastControl) ? m_lastControl.data() : firstControl();
    if (!target)
        return;
    m_lastControl = target;
    target->forceActiveFocus(m_reason);
}

bool FocusKeeper::canTakeFocus(const QQuickItem *item) const
{
    return isControl(item) && item->window() == m_window && item->isVisible() &&
           item->isEnabled() && !isInPopup(item);
}

QQuickItem *FocusKeeper::firstControl() const
{
    QQuickItem *first = m_window->contentItem()->nextItemInFocusChain(true);
    return canTakeFocus(first) ? first : nullptr;
}
