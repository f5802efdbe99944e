/*
 * Drives and checks keyboard focus in a Qt Quick window for tests. work, tabTo and reach move the
 * focus with simulated key presses. cameBackTo and cameBackAsOpened check where the focus landed
 * and what accessibility was last told. Three audits walk the Tab chain once round through
 * tabOnceRound and report, for each focused control, a drawing cut off by clipping, a focus ring
 * with too little contrast, or labels too close to the ring's inside edge. The geometry helpers
 * work in scene coordinates. Each audit returns an empty string when it finds nothing, and
 * otherwise one finding per line.
 */
#include "KeyboardFocus.h"

#include "AccessibleTree.h"
#include "Settled.h"
#include "TestSupport.h"
#include "ViewHarness.h"
#include "core/Theme.h"

#include <QAccessible>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// What `item` and everything shown below it draws, in the window's coordinates; a part that
// clips draws nothing outside itself.
QRectF drawnArea(const QQuickItem *item)
{
    // The item's own box, mapped into scene coordinates, is the starting area and the limit used
    // when the item clips.
    const QRectF own = item->mapRectToScene(item->boundingRect());
    QRectF area = own;
    for (const QQuickItem *child : item->childItems()) {
        // Hidden or fully transparent children add nothing, and neither do their subtrees.
        if (child->isVisible() && child->opacity() > 0) {
            const QRectF drawn = drawnArea(child);
            // A clipping item trims each child's drawing to its own box; otherwise the child
            // widens the area. For example, a box from 0 to 10 with a child reaching 15 gives 0 to
            // 15, unless the box clips.
            area |= item->clip() ? drawn & own : drawn;
        }
    }
    return area;
}

// Where `item` can show: inside its window and inside every part around it that clips.
QRectF showingArea(const QQuickItem *item)
{
    // This starts from the whole window and narrows it by each clipping ancestor; the item's own
    // clip is not applied to itself.
    QRectF area(QPointF(0, 0), item->window()->size());
    for (const QQuickItem *parent = item->parentItem(); parent; parent = parent->parentItem()) {
        if (parent->clip())
            area &= parent->mapRectToScene(parent->boundingRect());
    }
    return area;
}

// The allowed area grows by half a pixel on every side before the containment test, so fractional
// scene coordinates do not count as cut off.
bool showsWhole(const QQuickItem *item)
{
    // Half a pixel of rounding.
    return showingArea(item).adjusted(-0.5, -0.5, 0.5, 0.5).contains(drawnArea(item));
}

// The focus rings that show in the scene below `item`.
void collectShownRings(QQuickItem *item, QList<QQuickItem *> &rings)
{
    // An invisible or transparent item hides its whole subtree, so no ring below it is collected.
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    // Rings are recognised by class name alone: any item type whose name begins with FocusRing
    // counts.
    if (QString::fromLatin1(item->metaObject()->className()).startsWith(u"FocusRing"))
        rings.append(item);
    for (QQuickItem *child : item->childItems())
        collectShownRings(child, rings);
}

// A symbol of the icon table drawn in lines, as text is. A filled one ("xmark.circle.fill") is a
// control's own fill, which its ring may border as a filled button's does.
bool isLineSymbol(const QQuickItem *item)
{
    if (!item->inherits("QQuickImage"))
        return false;
    const QUrl source = item->property("source").toUrl();
    return source.scheme() == u"image"_qs && source.host() == u"symbol"_qs &&
           !source.path().endsWith(u".fill"_qs);
}

// The texts and line symbols that show inside `item`.
void collectShownLabels(QQuickItem *item, QList<QQuickItem *> &labels)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    // A Text with an empty string is skipped, since it draws nothing to crowd.
    if ((item->inherits("QQuickText") && !item->property("text").toString().isEmpty()) ||
        isLineSymbol(item))
        labels.append(item);
    for (QQuickItem *child : item->childItems())
        collectShownLabels(child, labels);
}

// A rectangle with round corners.
struct RoundedRect {
    QRectF rect;
    qreal radius;

    RoundedRect shrunkBy(qreal by) const
    {
        // The radius shrinks along with the box but never below zero. For example, radius 6 shrunk
        // by 8 gives square corners.
        return {rect.adjusted(by, by, -by, -by), std::max<qreal>(0, radius - by)};
    }

    bool contains(const QPointF &point) const
    {
        // A hundredth of a pixel absorbs floating-point error at the edges.
        constexpr qreal rounding = 0.01;
        if (!rect.adjusted(-rounding, -rounding, rounding, rounding).contains(point))
            return false;
        // The radius is capped at half the shorter side, so a pill shape gets semicircular ends.
        const qreal r = std::min({radius, rect.width() / 2, rect.height() / 2});
        const QRectF centres = rect.adjusted(r, r, -r, -r);
        // The point is compared with the nearest point of the rectangle spanned by the
        // corner-circle centres. Inside the straight edges that distance is zero. For example, in
        // a box from 0,0 to 20,20 with radius 5, the point 0.5,0.5 is about 6.36 from the centre
        // 5,5, so it is outside.
        const QPointF nearest(std::clamp(point.x(), centres.left(), centres.right()),
                              std::clamp(point.y(), centres.top(), centres.bottom()));
        return QLineF(nearest, point).length() <= r + rounding;
    }

    bool contains(const QRectF &inner) const
    {
        // The shape is convex, so all four corners being inside means the whole rectangle is
        // inside.
        return std::ranges::all_of(
            std::array{inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()},
            [this](const QPointF &corner) { return contains(corner); });
    }

    // The ellipse that `box` encloses: a symbol's drawing stays inside it, corners aside.
    bool containsEllipseOf(const QRectF &box) const
    {
        constexpr int steps = 32;
        // The ellipse is sampled at 32 points, one every 11.25 degrees, and each point must lie
        // inside.
        for (int step = 0; step < steps; ++step) {
            const qreal angle = 2 * M_PI * step / steps;
            if (!contains(QPointF(box.center().x() + box.width() / 2 * std::cos(angle),
                                  box.center().y() + box.height() / 2 * std::sin(angle))))
                return false;
        }
        return true;
    }
};

// What the ring's lines leave inside, in the window's coordinates.
RoundedRect insideOf(const QQuickItem *ring)
{
    const RoundedRect edge{ring->mapRectToScene(ring->boundingRect()),
                           ring->property("radius").toReal()};
    // Twice the line width comes off each side. For example, a ring 40 high with radius 8 and
    // 2-pixel lines leaves an inside 32 high with radius 4.
    return edge.shrunkBy(2 * ring->property("lineWidth").toReal());
}

QColor colourOf(const QQuickItem *ring, const char *name)
{
    return ring->property(name).value<QColor>();
}

// Why `ring` cannot be seen, or empty: its lines are checked against its grounds, translucent
// ones laid over the window's top colour as they are drawn.
QString whyUnseen(const QQuickItem *ring)
{
    auto *theme =
        qmlEngine(ring)->singletonInstance<Theme *>(qmlTypeId("Halvex.Core", 1, 0, "Theme"));
    // The ring's surround is laid over the theme's top backdrop colour to give the ground behind
    // the outer line.
    const QColor around = Theme::over(colourOf(ring, "surround"), theme->backdropTop());
    QStringList why;
    const auto check = [&](const char *line, const QColor &ground) {
        const double ratio = Theme::contrast(colourOf(ring, line), ground);
        // Any line with less than 3:1 contrast against its ground is reported, with the ratio to
        // two decimals.
        if (ratio < 3.0)
            why.append(
                QStringLiteral("%1 %2 on %3 is %4:1")
                    .arg(QString::fromLatin1(line), colourOf(ring, line).name(), ground.name())
                    .arg(ratio, 0, 'f', 2));
    };
    check("outerColor", around);
    // The inner line is checked against both ends of the fill, each laid over that same ground, so
    // a gradient fails if either end is too close in colour.
    check("innerColor", Theme::over(colourOf(ring, "fill"), around));
    check("innerColor", Theme::over(colourOf(ring, "fillEnd"), around));
    return why.join(u", ");
}

// The list around `item` that is one Tab stop, or null.
QQuickItem *listAround(const QQuickItem *item)
{
    for (QQuickItem *parent = item->parentItem(); parent; parent = parent->parentItem()) {
        // The nearest ancestor that is a focus scope and takes focus on Tab counts as the list.
        if (parent->isFocusScope() && parent->activeFocusOnTab())
            return parent;
    }
    return nullptr;
}

} // namespace

std::string KeyboardFocus::by(Way way)
{
    return way == Way::keyboard ? "by keyboard" : "by mouse";
}

std::string KeyboardFocus::trace(std::string_view what, Way opening, std::string_view closing)
{
    // An empty what leaves no leading comma. For example, what "" with keyboard and closing
    // "Escape" gives "opened by keyboard, closed by Escape".
    std::string text = what.empty() ? std::string() : std::string(what) + ", ";
    text += "opened " + by(opening);
    if (!closing.empty())
        text += ", closed by " + std::string(closing);
    return text;
}

bool KeyboardFocus::work(Way way, QQuickItem *control, const ViewHarness &view)
{
    if (!control)
        return false;
    // By mouse the control is clicked through the harness; by keyboard it is first reached with
    // the focus and then activated with Space.
    if (way == Way::mouse)
        return view.click(control);
    if (!reach(control->window(), control))
        return false;
    QTest::keyClick(control->window(), Qt::Key_Space);
    return true;
}

bool KeyboardFocus::tabTo(QQuickWindow *window, QQuickItem *item)
{
    window->requestActivate();
    // Once round the chain where the item has the focus already, so Tab is what gave it.
    for (int press = 0; press < 100; ++press) {
        // The loop gives up after 100 presses, so a control outside the Tab chain fails rather
        // than hangs.
        QTest::keyClick(window, Qt::Key_Tab);
        if (window->activeFocusItem() == item)
            return true;
    }
    return false;
}

bool KeyboardFocus::reach(QQuickWindow *window, QQuickItem *item)
{
    // A control that takes Tab focus itself is reached by Tab alone. One inside a list is reached
    // by tabbing to the list and then moving row by row with the arrow keys.
    QQuickItem *list = item->activeFocusOnTab() ? nullptr : listAround(item);
    if (!list)
        return tabTo(window, item);
    window->requestActivate();
    // If the list never gains the focus within 100 presses, both arrow loops are skipped and the
    // result is false.
    for (int press = 0; press < 100 && !list->hasActiveFocus(); ++press)
        QTest::keyClick(window, Qt::Key_Tab);
    // The rows above the one Tab entered at, then those below.
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down}) {
        QQuickItem *before = nullptr;
        // Each direction stops once the item has the focus, the focus leaves the list, or a key
        // press leaves it where it was, which marks that end of the list.
        while (list->hasActiveFocus() && window->activeFocusItem() != item &&
               window->activeFocusItem() != before) {
            before = window->activeFocusItem();
            QTest::keyClick(window, key);
        }
    }
    return window->activeFocusItem() == item;
}

QObject *KeyboardFocus::accessibleFocus(QQuickWindow *window)
{
    QAccessibleInterface *object = QAccessible::queryAccessibleInterface(window);
    QAccessibleInterface *focused = object ? object->focusChild() : nullptr;
    return focused ? focused->object() : nullptr;
}

testing::AssertionResult KeyboardFocus::cameBackTo(QQuickWindow *window, QQuickItem *control,
                                                   const AccessibleFocusLog &log)
{
    // The control may go meanwhile, as a list takes in its rows afresh.
    const QPointer<QQuickItem> item(control);
    if (!item)
        return testing::AssertionFailure() << "no control to come back to";
    // The QPointer turns null if the control is destroyed, so the wait never reads a deleted item.
    if (!Wait::until([&] { return item && window->activeFocusItem() == item; }))
        return testing::AssertionFailure()
               << "the focus is on " << describe(window->activeFocusItem()) << ", not on "
               << (item ? describe(item) : "a control that has gone");
    // Assistive tools must report the very same object as the focused control.
    if (QObject *heard = accessibleFocus(window); heard != item)
        return testing::AssertionFailure() << "assistive tools hear of " << describe(heard);
    QAccessibleInterface *object = QAccessible::queryAccessibleInterface(item);
    const AccessibleFocusLog::Entry told = log.last();
    // The last logged announcement must match the control's accessible role and name.
    if (told.role != object->role() || told.name != object->text(QAccessible::Name))
        return testing::AssertionFailure()
               << "assistive tools were last told of \"" << told.name.toStdString() << "\", not of "
               << AccessibleTree::describe(object).toStdString();
    return testing::AssertionSuccess();
}

testing::AssertionResult KeyboardFocus::cameBackAsOpened(QQuickWindow *window, QQuickItem *control,
                                                         Way way, const AccessibleFocusLog &log)
{
    if (testing::AssertionResult back = cameBackTo(window, control, log); !back)
        return back;
    // A control without a visualFocus property skips the ring check. With one, the ring must show
    // exactly when the control was opened by keyboard.
    const QVariant ring = control->property("visualFocus");
    if (ring.isValid() && ring.toBool() != (way == Way::keyboard))
        return testing::AssertionFailure()
               << describe(control) << (ring.toBool() ? " shows" : " does not show")
               << " its focus ring, opened " << by(way);
    // Having come back, the focus must also move on normally with Tab.
    return tabGoesOn(window);
}

testing::AssertionResult KeyboardFocus::tabGoesOn(QQuickWindow *window)
{
    QQuickItem *from = window->activeFocusItem();
    if (!from)
        return testing::AssertionFailure() << "no focus to go on from";
    // The expected next stop is taken, forwards, before the key press changes the focus.
    QQuickItem *next = from->nextItemInFocusChain(true);
    QTest::keyClick(window, Qt::Key_Tab);
    // A list is one stop, which hands the focus on to its current row.
    QQuickItem *now = window->activeFocusItem();
    // Landing on a descendant of the expected stop also passes, which covers a list handing the
    // focus to its current row.
    if (!next || !now || (now != next && !next->isAncestorOf(now)))
        return testing::AssertionFailure()
               << "Tab from " << describe(from) << " went to "
               << describe(window->activeFocusItem()) << ", not to " << describe(next);
    return testing::AssertionSuccess();
}

std::string KeyboardFocus::describe(const QObject *object)
{
    if (!object)
        return "nothing";
    return QStringLiteral("%1 \"%2\"")
        .arg(QString::fromLatin1(object->metaObject()->className()), object->objectName())
        .toStdString();
}

std::string KeyboardFocus::tabOnceRound(QQuickWindow *window,
                                        const std::function<void(QQuickItem *)> &visit)
{
    window->requestActivate();
    // Events are processed so the activation takes effect before the first Tab.
    QCoreApplication::processEvents();
    const QQuickItem *first = nullptr;
    for (int press = 0; press < 1000; ++press) {
        QTest::keyClick(window, Qt::Key_Tab);
        // After each press the window must come to rest before it is measured; otherwise the walk
        // stops and names the parts still moving.
        if (!Wait::settled(window))
            return "never stood still after a Tab: " +
                   movingParts(window).join(u", ").toStdString();
        QQuickItem *focused = window->activeFocusItem();
        // The first focused item is remembered, and the walk ends when Tab comes back to it, so
        // each stop is visited once. There are at most 1000 presses, and visit can receive null
        // when nothing holds the focus.
        if (press > 0 && focused == first)
            break;
        if (press == 0)
            first = focused;
        visit(focused);
    }
    return {};
}

std::string KeyboardFocus::cutOffWhenFocused(QQuickWindow *window)
{
    if (!Wait::settled(window))
        return "never stood still: " + movingParts(window).join(u", ").toStdString();
    QStringList cut;
    const std::string stopped = tabOnceRound(window, [&cut](QQuickItem *focused) {
        // No focus, or a control drawn wholly within its showing area, gives no finding.
        if (!focused || showsWhole(focused))
            return;
        const QRectF drawn = drawnArea(focused);
        const QRectF showing = showingArea(focused);
        cut.append(QStringLiteral("%1 draws %2,%3 to %4,%5 where %6,%7 to %8,%9 shows")
                       .arg(QString::fromStdString(describe(focused)))
                       .arg(drawn.left())
                       .arg(drawn.top())
                       .arg(drawn.right())
                       .arg(drawn.bottom())
                       .arg(showing.left())
                       .arg(showing.top())
                       .arg(showing.right())
                       .arg(showing.bottom()));
    });
    // A walk that stopped early reports why it stopped instead of the findings so far.
    return stopped.empty() ? cut.join(u'\n').toStdString() : stopped;
}

std::string KeyboardFocus::unseenWhenFocused(QQuickWindow *window)
{
    if (!Wait::settled(window))
        return "never stood still: " + movingParts(window).join(u", ").toStdString();
    QStringList unseen;
    const std::string stopped = tabOnceRound(window, [&](QQuickItem *focused) {
        QList<QQuickItem *> rings;
        collectShownRings(window->contentItem(), rings);
        const QString control = QString::fromStdString(describe(focused));
        // Exactly one ring must show in the whole window at each stop; none, or more than one, is
        // a finding in itself.
        if (rings.size() != 1) {
            unseen.append(QStringLiteral("%1 shows %2 focus rings").arg(control).arg(rings.size()));
            return;
        }
        const QString why = whyUnseen(rings.first());
        if (!why.isEmpty())
            unseen.append(control + u": "_qs + why);
    });
    return stopped.empty() ? unseen.join(u'\n').toStdString() : stopped;
}

std::string KeyboardFocus::crowdedWhenFocused(QQuickWindow *window)
{
    // Labels must stay at least 3 pixels clear of the ring's inside edge.
    constexpr qreal clearance = 3;
    if (!Wait::settled(window))
        return "never stood still: " + movingParts(window).join(u", ").toStdString();
    QStringList crowded;
    const std::string stopped = tabOnceRound(window, [&](QQuickItem *focused) {
        QList<QQuickItem *> rings;
        collectShownRings(window->contentItem(), rings);
        QList<QQuickItem *> texts;
        // Only labels inside the focused control are measured, not other text the ring may pass
        // near.
        collectShownLabels(focused, texts);
        // Without exactly one ring there is nothing to measure against; unseenWhenFocused reports
        // that case.
        if (rings.size() != 1)
            return;
        const RoundedRect inside = insideOf(rings.first());
        const RoundedRect allowed = inside.shrunkBy(clearance);
        for (const QQuickItem *text : std::as_const(texts)) {
            // The box of the laid-out lines, which Text gives as its bounding rectangle, or of
            // the symbol.
            const QRectF lines = text->mapRectToScene(text->boundingRect());
            // A line symbol is tested by the ellipse inscribed in its box, and text by its full
            // box, so a round glyph may reach into the ring's corners.
            if (isLineSymbol(text) ? !allowed.containsEllipseOf(lines) : !allowed.contains(lines))
                crowded.append(
                    QStringLiteral("%1: \"%2\" at %3,%4 to %5,%6, the ring's inside %7,%8 to "
                                   "%9,%10 with corners of %11")
                        .arg(QString::fromStdString(describe(focused)),
                             isLineSymbol(text) ? text->property("source").toString()
                                                : text->property("text").toString())
                        .arg(lines.left())
                        .arg(lines.top())
                        .arg(lines.right())
                        .arg(lines.bottom())
                        .arg(inside.rect.left())
                        .arg(inside.rect.top())
                        .arg(inside.rect.right())
                        .arg(inside.rect.bottom())
                        .arg(inside.radius));
        }
    });
    return stopped.empty() ? crowded.join(u'\n').toStdString() : stopped;
}
