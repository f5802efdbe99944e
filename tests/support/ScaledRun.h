#pragma once

#include <QJsonObject>
#include <QStringList>
#include <functional>
#include <optional>
#include <ostream>

// A screen scale as a desktop hands it to a program: variables of its environment, or the
// logical resolution of its screen (what X11's Xft.dpi gives; 96 dots per inch is 1x).
struct ScreenScale {
    const char *name;
    qreal ratio;
    QStringList environment;
    int screenDpi = 96;
};

inline void PrintTo(const ScreenScale &scale, std::ostream *out)
{
    *out << scale.name;
}

// Runs the test under way once more, in a child process of the same test program on a screen of
// another scale, and hands what the child recorded back to the parent. Qt reads the scale once,
// as the application starts, so each scale needs a process of its own.
namespace ScaledRun {

// In such a child: hands `record` to the parent and answers true. Elsewhere false.
bool handToParent(const QJsonObject &record);
// What the child recorded at `scale`; nothing when it failed, which fails the test with the
// child's output.
std::optional<QJsonObject> rerun(const ScreenScale &scale);
// Checks `record`, made here, with `check`, then the record of a rerun at `scale`, whose
// "ratio" must be the scale's; in the child it only hands `record` to the parent.
void checkHereAndAt(const QJsonObject &record, const ScreenScale &scale,
                    const std::function<void(const QJsonObject &)> &check);

} // namespace ScaledRun
