#include "Settled.h"

#include "SceneWalk.h"
#include "TestSupport.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuick/private/qquickitemview_p_p.h>
#include <QtQuick/private/qquickitemviewtransition_p.h>
#include <QtQuickTest/quicktest.h>
#include <optional>

namespace {

// Image.Loading and Loader.Loading
constexpr int loadingStatus = 2;

QString nameOf(const QObject *object)
{
    return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                          : object->objectName();
}

// Animation.Infinite reads back as any negative count.
bool isEndlessAnimation(const QObject *object)
{
    return object->inherits("QQuickAbstractAnimation") && object->property("loops").toInt() < 0;
}

// A list or page stack runs its transitions itself, and their Transition objects may go on
// saying they run once their rows are gone: the view says when they end.
bool isViewTransition(const QObject *object)
{
    const QObject *owner = object->parent();
    return object->inherits("QQuickTransition") && owner &&
           (owner->inherits("QQuickItemView") || owner->inherits("QQuickStackView"));
}

// A list's highlight glides to the current row on its own animation.
bool hasHighlightGliding(const QObject *object)
{
    if (!object->inherits("QQuickItemView") || !object->property("highlight").value<QObject *>() ||
        !object->property("highlightFollowsCurrentItem").toBool())
        return false;
    const auto *highlight = object->property("highlightItem").value<QQuickItem *>();
    const auto *current = object->property("currentItem").value<QQuickItem *>();
    return highlight && current && highlight->position() != current->position();
}

// Qt does not export the type of the view's private part, which the sanitizer's check of
// dynamic types would look up: that check stays off here.
__attribute__((no_sanitize("vptr"))) bool hasRowsInTransition(QObject *object)
{
    auto *view = qobject_cast<QQuickItemView *>(object);
    const QQuickItemViewTransitioner *transitioner =
        view ? QQuickItemViewPrivate::get(view)->transitioner : nullptr;
    return transitioner && !transitioner->runningJobs.isEmpty();
}

// How the object itself moves, if it does; its parts are looked at on their own.
std::optional<QString> motionOf(QObject *object)
{
    const auto flag = [object](const char *property) {
        return object->property(property).toBool();
    };
    if (object->inherits("QQuickAbstractAnimation") && flag("running") &&
        !isEndlessAnimation(object))
        return QStringLiteral("animation %1").arg(nameOf(object));
    if (object->inherits("QQuickTransition") && !isViewTransition(object) && flag("running"))
        return QStringLiteral("transition %1").arg(nameOf(object));
    if (hasRowsInTransition(object))
        return QStringLiteral("%1 moving its rows").arg(nameOf(object));
    if (hasHighlightGliding(object))
        return QStringLiteral("%1 moving its highlight").arg(nameOf(object));
    if (object->inherits("QQuickFlickable") && flag("moving"))
        return QStringLiteral("%1 moving").arg(nameOf(object));
    if (object->inherits("QQuickStackView") && flag("busy"))
        return QStringLiteral("%1 changing pages").arg(nameOf(object));
    if ((object->inherits("QQuickImageBase") || object->inherits("QQuickLoader")) &&
        object->property("status").toInt() == loadingStatus)
        return QStringLiteral("%1 loading").arg(nameOf(object));
    return std::nullopt;
}

bool isStill(QQuickWindow *window)
{
    return window && window->isExposed() && !QQuickTest::qIsPolishScheduled(window) &&
           movingParts(window).isEmpty();
}

} // namespace

QStringList movingParts(QQuickWindow *window)
{
    QStringList moving;
    QList<QObject *> roots{window->contentItem()};
    roots.append(window->children());
    visitScene(roots, [&](QObject *object) {
        // Another window (a sheet) is looked at on its own; an endless animation runs its
        // steps itself.
        if (qobject_cast<QWindow *>(object) || isEndlessAnimation(object))
            return SceneVisit::skipParts;
        if (const std::optional<QString> motion = motionOf(object))
            moving.append(*motion);
        return SceneVisit::goOn;
    });
    return moving;
}

bool Wait::exposed(QQuickWindow *window)
{
    const QPointer<QQuickWindow> watched(window);
    if (!until([&] { return watched && watched->isExposed(); }))
        return false;
    bool drawn = false;
    const QMetaObject::Connection connection =
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] { drawn = true; });
    window->update();
    const bool swapped = until([&] { return drawn || !watched; });
    QObject::disconnect(connection);
    return swapped && watched;
}

bool Wait::settled(QQuickWindow *window)
{
    const QPointer<QQuickWindow> watched(window);
    const bool still = until([&] {
        if (!isStill(watched))
            return false;
        drain();
        return isStill(watched);
    });
    if (!still && watched) {
        qWarning().noquote() << "The window" << watched->objectName() << "never stood still:"
                             << (watched->isExposed() ? QString() : QStringLiteral("not exposed"))
                             << (QQuickTest::qIsPolishScheduled(watched) ? "laying out" : "")
                             << movingParts(watched).join(u", ");
    }
    return still;
}

QImage settledFrame(QQuickWindow *window)
{
    if (!Wait::settled(window))
        return {};
    QImage frame = window->grabWindow();
    frame.setDevicePixelRatio(window->effectiveDevicePixelRatio());
    return frame;
}

QColor colourAt(const QImage &frame, QPointF scenePoint)
{
    return frame.pixelColor((scenePoint * frame.devicePixelRatio()).toPoint());
}
