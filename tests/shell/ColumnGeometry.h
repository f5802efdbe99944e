#pragma once

#include "support/ViewHarness.h"

#include <QQuickItem>
#include <QRectF>
#include <ostream>

// Where the parts of the main window's right-hand column stand in the window; an empty
// rectangle for a part that is not shown.
struct ColumnGeometry {
    QRectF headline;
    QRectF subline;
    QRectF powerButton;
    QRectF error;
    QRectF locationCard;

    bool operator==(const ColumnGeometry &) const = default;

    // As the view draws it now. While connecting, the cycling text stands in the headline's
    // place.
    static ColumnGeometry of(const ViewHarness &view)
    {
        view.render();
        const auto rect = [&](const char *name) {
            const QQuickItem *item = view.find(QString::fromLatin1(name));
            if (!item || !item->isVisible())
                return QRectF();
            return QRectF(item->mapToScene(QPointF(0, 0)), item->size());
        };
        const QRectF headline = rect("headline");
        return {headline.isNull() ? rect("connectingText") : headline, rect("subline"),
                rect("powerButton"), rect("connectError"), rect("locationCard")};
    }
};

inline std::ostream &operator<<(std::ostream &out, const QRectF &rect)
{
    return out << rect.x() << ',' << rect.y() << ' ' << rect.width() << 'x' << rect.height();
}

inline std::ostream &operator<<(std::ostream &out, const ColumnGeometry &geometry)
{
    return out << "headline " << geometry.headline << ", subline " << geometry.subline << ", power "
               << geometry.powerButton << ", error " << geometry.error << ", card "
               << geometry.locationCard;
}
