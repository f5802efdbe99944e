/*
 * Turns a symbol's SVG drawing into one fillable path. QSvgRenderer draws onto OutlineDevice, a
 * paint device with no pixels. Its engine, OutlineRecorder, adds each filled path, and the area of
 * each pen stroke, in device coordinates to a single path. drawnOutline does this on a 1000-unit
 * square, drawnOnce caches the result per name under a mutex, and path scales the cached outline
 * to the size asked for.
 */
#include "SymbolOutline.h"

#include "core/SymbolIcons.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPathStroker>
#include <QSvgRenderer>

namespace {

// Collects what an SVG drawing paints as areas: filled paths as they are, stroked paths widened
// by their pen.
class OutlineRecorder final : public QPaintEngine {
public:
    // Claiming every feature keeps QPainter from emulating any of them, so all drawing reaches
    // drawPath and drawPolygon as shapes.
    OutlineRecorder()
        : QPaintEngine(AllFeatures)
    {
    }

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState &) override {}
    // Images add nothing to the outline.
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}

    void drawPath(const QPainterPath &path) override
    {
        // The painter's transform puts each path into the 1000-unit device square.
        const QTransform transform = state->transform();
        if (state->brush().style() != Qt::NoBrush)
            m_outline.addPath(transform.map(path));
        const QPen pen = state->pen();
        // A pen of width 0 is a cosmetic pen, and it is skipped.
        if (pen.style() != Qt::NoPen && pen.widthF() > 0) {
            // The stroker takes the pen's width, caps, joins and dashes.
            QPainterPathStroker stroker(pen);
            m_outline.addPath(transform.map(stroker.createStroke(path)));
        }
    }

    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        QPainterPath path;
        path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        // A polyline stays open, so its stroke gets no closing segment.
        if (mode != PolylineMode)
            path.closeSubpath();
        drawPath(path);
    }

    // simplified merges overlapping pieces, such as a stroke over a fill, into one outline with no
    // crossing edges.
    QPainterPath outline() const { return m_outline.simplified(); }

private:
    QPainterPath m_outline;
};

class OutlineDevice final : public QPaintDevice {
public:
    explicit OutlineDevice(int size)
        : m_size(size)
    {
    }

    // The engine is mutable because this const override has to hand it out.
    QPaintEngine *paintEngine() const override { return &m_engine; }
    QPainterPath outline() const { return m_engine.outline(); }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return m_size;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            // At 72 dpi one point is one device unit, so the SVG's sizes map without scaling.
            return 72;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    int m_size;
    mutable OutlineRecorder m_engine;
};

// Drawn at a large size so that the curves stay exact, then scaled down.
constexpr int drawSize = 1000;

QPainterPath drawnOutline(const QString &symbolName)
{
    QFile file(SymbolIcons::resourceFor(symbolName));
    // A name the table does not hold gives an empty path, and drawnOnce caches that empty path
    // too.
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    QSvgRenderer renderer(file.readAll());
    OutlineDevice device(drawSize);
    {
        QPainter painter(&device);
        renderer.render(&painter, QRectF(0, 0, drawSize, drawSize));
    }
    return device.outline();
}

// Widening and merging the strokes takes milliseconds: each symbol's outline is drawn once. A
// thread that asks while another draws it waits for that drawing.
QPainterPath drawnOnce(const QString &symbolName)
{
    static QMutex drawing;
    static QHash<QString, QPainterPath> drawn;
    const QMutexLocker locker(&drawing);
    // The lock is held while drawing, so a second thread asking for the same name waits and then
    // finds the path, rather than drawing it again.
    auto found = drawn.constFind(symbolName);
    if (found == drawn.constEnd())
        found = drawn.insert(symbolName, drawnOutline(symbolName));
    return *found;
}

} // namespace

QPainterPath SymbolOutline::path(const QString &symbolName, qreal size)
{
    // For a size of 16 the factor is 0.016, so a point at (500, 500) maps to (8, 8).
    return QTransform::fromScale(size / drawSize, size / drawSize).map(drawnOnce(symbolName));
}

void SymbolOutline::prepare(const QString &symbolName)
{
    // The path is discarded; only filling the cache matters here.
    drawnOnce(symbolName);
}
