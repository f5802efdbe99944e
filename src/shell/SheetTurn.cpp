/*
 * Gives sheets over a window their turns one at a time. Each window has one SheetQueue child,
 * found or made on demand. A SheetTurn is in a queue exactly while it is wanted and has a window;
 * it leaves when either of these changes or when it is destroyed. After every join or leave, the
 * queue grants the first live turn.
 */
#include "SheetTurn.h"

// The turns waiting over one window, first the one that may be open; a child of the window,
// so it goes with it.
class SheetQueue : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    static SheetQueue *of(QWindow *window)
    {
        auto *queue = window->findChild<SheetQueue *>(QString(), Qt::FindDirectChildrenOnly);
        // The queue is a child of the window, so it is deleted with it.
        return queue ? queue : new SheetQueue(window);
    }

    void join(SheetTurn *turn)
    {
        m_turns.append(turn);
        // Granting the first turn again changes nothing, because setGranted returns early.
        grantFirst();
    }

    void leave(SheetTurn *turn)
    {
        m_turns.removeAll(turn);
        grantFirst();
    }

private:
    void grantFirst()
    {
        // Turns that were destroyed turn into null pointers and are dropped here.
        m_turns.removeAll(nullptr);
        if (!m_turns.isEmpty())
            m_turns.constFirst()->setGranted(true);
    }

    QList<QPointer<SheetTurn>> m_turns;
};

SheetTurn::~SheetTurn()
{
    if (m_wanted && m_window)
        SheetQueue::of(m_window)->leave(this);
}

void SheetTurn::setWindow(QWindow *window)
{
    if (window == m_window)
        return;
    // Leaving before the assignment takes the turn out of the old window's queue; join then enters
    // the new one.
    leave();
    m_window = window;
    join();
    emit windowChanged();
}

void SheetTurn::setWanted(bool wanted)
{
    if (wanted == m_wanted)
        return;
    leave();
    m_wanted = wanted;
    join();
    emit wantedChanged();
}

void SheetTurn::join()
{
    if (m_wanted && m_window)
        SheetQueue::of(m_window)->join(this);
}

void SheetTurn::leave()
{
    // The grant is taken back before leaving, so the next turn in the queue is granted only after
    // this one has given up its own.
    setGranted(false);
    if (m_wanted && m_window)
        SheetQueue::of(m_window)->leave(this);
}

void SheetTurn::setGranted(bool granted)
{
    if (granted == m_granted)
        return;
    m_granted = granted;
    emit grantedChanged();
}

#include "SheetTurn.moc"
