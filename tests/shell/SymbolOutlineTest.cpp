/*
 * Checks SymbolOutline against SymbolIcons by drawing both at one size and counting the pixels
 * where their coverage differs. The helper renders the icon in black and fills the outline path,
 * antialiased, onto a transparent image of the same size. It then compares the two images pixel by
 * pixel, taking alpha above half as drawn. Each test first requires the icon to draw enough pixels
 * for the check to mean something, then allows fewer than one in twenty of them to differ. The
 * second test calls prepare on worker threads while the test's thread calls path, and expects each
 * path asked for mid-drawing to equal the one asked for afterwards.
 */
#include "shell/SymbolOutline.h"

#include "core/SymbolIcons.h"

#include <QFuture>
#include <QList>
#include <QPainter>
#include <QStringList>
#include <QtConcurrent/QtConcurrentRun>
#include <gtest/gtest.h>
#include <utility>

namespace {

// Of the pixels the icon draws, how many the outline filled at the same size draws differently,
// with how many the icon draws.
std::pair<int, int> differingFromTheIcon(const QString &symbolName, const QPainterPath &outline,
                                         int size)
{
    const QImage icon = SymbolIcons::render(symbolName, Qt::black, {size, size});
    QImage filled(size, size, QImage::Format_ARGB32_Premultiplied);
    filled.fill(Qt::transparent);
    {
        // The painter is scoped so that it ends, and every fill reaches the image, before the
        // pixels are read.
        QPainter painter(&filled);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(outline, Qt::black);
    }
    int drawn = 0;
    int differing = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // A pixel counts when its alpha passes 127 of 255, so an antialiased edge pixel falls
            // on whichever side it leans. Pixels the outline draws outside the icon also count as
            // differing, while only the icon's pixels make the denominator.
            const bool inIcon = qAlpha(icon.pixel(x, y)) > 127;
            drawn += inIcon ? 1 : 0;
            differing += inIcon != (qAlpha(filled.pixel(x, y)) > 127) ? 1 : 0;
        }
    }
    return {differing, drawn};
}

} // namespace

TEST(SymbolOutline, TheOutlineCoversWhatTheIconDraws)
{
    constexpr int size = 92;
    const auto [differing, drawn] = differingFromTheIcon(
        QStringLiteral("power"), SymbolOutline::path(QStringLiteral("power"), size), size);
    ASSERT_GT(drawn, 200);
    // The check is strict: if the icon draws 1000 pixels, 1000 / 20 gives 50, so at most 49 may
    // differ.
    EXPECT_LT(differing, drawn / 20);
}

// The start draws a symbol on a worker for a view to come: the view's thread gets that outline,
// whether it asks once the worker is done or while workers still draw it and others.
TEST(SymbolOutline, AnOutlineDrawnAheadIsTheOneTheViewGets)
{
    constexpr int size = 92;
    const QString done = QStringLiteral("gearshape.fill");
    // Prepared on a pool thread and waited for, so path below is asked for only after that worker
    // has finished this symbol.
    QtConcurrent::run(SymbolOutline::prepare, done).waitForFinished();
    const auto [differing, drawn] =
        differingFromTheIcon(done, SymbolOutline::path(done, size), size);
    ASSERT_GT(drawn, 100);
    EXPECT_LT(differing, drawn / 20);

    const QStringList drawing{QStringLiteral("exclamationmark.circle.fill"),
                              QStringLiteral("checkmark.circle.fill"),
                              QStringLiteral("envelope.fill"),
                              QStringLiteral("doc.text.fill"),
                              QStringLiteral("exclamationmark.triangle.fill"),
                              QStringLiteral("arrow.clockwise"),
                              QStringLiteral("chevron.down"),
                              QStringLiteral("chevron.left"),
                              QStringLiteral("chevron.right"),
                              QStringLiteral("checkmark")};
    QList<QFuture<void>> workers;
    for (int worker = 0; worker < 4; ++worker) {
        // Each of the four workers walks the whole list, starting three names further on than the
        // one before. Worker 1 starts at index 3 and worker 3 at (0 + 9) % 10 = 9, so different
        // symbols are being drawn at the same moment while the loop below asks for them.
        workers.append(QtConcurrent::run([&drawing, worker] {
            for (qsizetype i = 0; i < drawing.size(); ++i)
                SymbolOutline::prepare(drawing.at((i + worker * 3) % drawing.size()));
        }));
    }
    // These paths are asked for while the workers may still be drawing, and are kept to compare
    // with the answers given once all of them are done.
    QList<QPainterPath> asked;
    for (const QString &name : drawing)
        asked.append(SymbolOutline::path(name, size));
    for (QFuture<void> &worker : workers)
        worker.waitForFinished();
    for (qsizetype i = 0; i < drawing.size(); ++i) {
        SCOPED_TRACE(drawing.at(i).toStdString());
        const auto [differingNow, drawnNow] =
            differingFromTheIcon(drawing.at(i), asked.at(i), size);
        ASSERT_GT(drawnNow, 20);
        EXPECT_LT(differingNow, drawnNow / 20);
        // Asking again after every worker has finished must give the very path that was handed out
        // mid-drawing.
        EXPECT_EQ(SymbolOutline::path(drawing.at(i), size), asked.at(i));
    }
}

TEST(SymbolOutline, UnknownSymbolsHaveNoOutline)
{
    // An unknown name yields an empty path rather than a failure.
    EXPECT_TRUE(SymbolOutline::path(QStringLiteral("no.such.symbol"), 46).isEmpty());
}
