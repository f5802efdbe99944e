/*
 * Maps each palette colour to a light and a dark RGBA value and resolves it for an appearance,
 * lays translucent colours over opaque ones, and measures contrast by relative luminance to choose
 * a focus ring's colour. It also registers the bundled font faces on first use and builds QFonts
 * from them, falling back to a system family when the bundled face lacks a name's script. The
 * static methods do the work. The const Q_INVOKABLE overloads serve QML: they cast its int weights
 * to Weight and take the appearance from m_dark.
 */
#include "Theme.h"

#include <QFontDatabase>
#include <QGlyphRun>
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace {

// Channels run 0 to 255 and opacity from 0 to 1; because opacity defaults to 1, a three-value
// brace list is an opaque colour.
struct Rgba {
    int red;
    int green;
    int blue;
    double opacity = 1.0;

    QColor toColor() const
    {
        QColor color(red, green, blue);
        // The alpha comes from the fraction: opacity 0.04 becomes about 10 of 255.
        color.setAlphaF(static_cast<float>(opacity));
        return color;
    }
};

struct Pair {
    Rgba light;
    Rgba dark;
};

constexpr Rgba black(double opacity)
{
    return {0x00, 0x00, 0x00, opacity};
}

constexpr Rgba white(double opacity = 1.0)
{
    return {0xFF, 0xFF, 0xFF, opacity};
}

constexpr Pair same(Rgba value)
{
    return {value, value};
}

// Every enumerator has a case; accent and danger share one value, and backdropBottom and
// background share another.
Pair pairOf(Theme::Colour colour)
{
    using C = Theme::Colour;
    switch (colour) {
    case C::accent:
    case C::danger:
        return same({0xE5, 0x09, 0x14});
    case C::accentDeep:
        return same({0xB2, 0x07, 0x10});
    case C::backdropTop:
        return {white(), {0x1C, 0x1C, 0x1F}};
    case C::backdropBottom:
    case C::background:
        return {{0xF1, 0xF1, 0xF4}, black(1.0)};
    case C::cardFill:
        return {black(0.04), white(0.06)};
    case C::elevatedFill:
        return {white(), white(0.1)};
    case C::stroke:
        return {black(0.08), white(0.12)};
    case C::divider:
        return {black(0.06), white(0.08)};
    case C::textPrimary:
        return {{0x0A, 0x0A, 0x0B}, white()};
    case C::textSecondary:
        return {{0x5A, 0x5A, 0x60}, white(0.6)};
    case C::iconMuted:
        return {{0x5A, 0x5A, 0x60}, {0xED, 0xED, 0xED}};
    case C::connected:
        return {{0x18, 0xA9, 0x57}, {0x30, 0xD1, 0x58}};
    case C::connectedDeep:
        return {{0x0E, 0x7A, 0x3C}, {0x1E, 0xA3, 0x4A}};
    case C::connecting:
        return {{0x0A, 0x84, 0xFF}, {0x2E, 0x97, 0xFF}};
    case C::warning:
        return same({0xE9, 0xA2, 0x3B});
    }
    // Reached only for a value outside the enumerators, such as an int cast from QML; opaque black
    // in both appearances.
    return same(black(1.0));
}

} // namespace

Theme::Theme(QObject *parent)
    : QObject(parent)
{
}

QColor Theme::color(Colour colour, Appearance appearance)
{
    const Pair pair = pairOf(colour);
    return (appearance == Appearance::dark ? pair.dark : pair.light).toColor();
}

// Worked in dark: white at 0.1 over (0x1C, 0x1C, 0x1F) gives about (51, 51, 53), opaque. In light,
// the opaque white fill covers the ground, so the result is white.
QColor Theme::menuFill(Appearance appearance)
{
    return over(color(Colour::elevatedFill, appearance), color(Colour::backdropTop, appearance));
}

QColor Theme::over(const QColor &top, const QColor &bottom)
{
    // Converting to RGB lets the F accessors read real RGB channels whatever colour spec the
    // inputs hold.
    const QColor upper = top.toRgb();
    const QColor lower = bottom.toRgb();
    // Only the top's alpha counts; the bottom's alpha is ignored, and the result from fromRgbF is
    // always opaque.
    const float alpha = upper.alphaF();
    const auto mix = [alpha](float up, float low) { return up * alpha + low * (1 - alpha); };
    return QColor::fromRgbF(mix(upper.redF(), lower.redF()), mix(upper.greenF(), lower.greenF()),
                            mix(upper.blueF(), lower.blueF()))
        .toRgb();
}

namespace {

// Relative luminance by sRGB linearisation and Rec. 709 weights: 0 for black, 1 for white.
double luminance(const QColor &colour)
{
    const auto linear = [](float channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

// How far `line` stands out from the least distinct of `grounds`.
double leastContrast(const QColor &line, const QList<QColor> &grounds)
{
    // 21 is the highest possible ratio, so an empty `grounds` yields 21 and any line passes the
    // threshold.
    double least = 21;
    for (const QColor &ground : grounds)
        least = std::min(least, Theme::contrast(line, ground));
    return least;
}

} // namespace

double Theme::contrast(const QColor &first, const QColor &second)
{
    const double one = luminance(first);
    const double other = luminance(second);
    // The argument order does not matter. White against black gives (1 + 0.05) / (0 + 0.05) = 21,
    // and two equal colours give 1.
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

QColor Theme::focusRingLine(const QList<QColor> &grounds, Appearance appearance)
{
    constexpr double enough = 3.0;
    const QColor ink = color(Colour::textPrimary, appearance);
    if (leastContrast(ink, grounds) >= enough)
        return ink;
    const QColor other = color(
        Colour::textPrimary, appearance == Appearance::dark ? Appearance::light : Appearance::dark);
    // When neither colour reaches 3:1, the other appearance's text colour wins only if its worst
    // ground is strictly more distinct; a tie keeps `ink`.
    return leastContrast(other, grounds) > leastContrast(ink, grounds) ? other : ink;
}

QColor Theme::focusRingLine(const QVariantList &fills, const QColor &surround) const
{
    // `surround` is first made opaque over the current appearance's backdropTop, then each fill is
    // laid over that, so every ground passed on is opaque.
    const QColor base = over(surround, color(Colour::backdropTop));
    QList<QColor> grounds;
    for (const QVariant &fill : fills)
        grounds.append(over(fill.value<QColor>(), base));
    if (grounds.isEmpty())
        grounds.append(base);
    return focusRingLine(grounds, appearance());
}

QString Theme::fontName(Weight weight)
{
    // Thin, ultraLight and light all share the Light face.
    switch (weight) {
    case Weight::thin:
    case Weight::ultraLight:
    case Weight::light:
        return QStringLiteral("PublicSans-Light");
    case Weight::regular:
        return QStringLiteral("PublicSans-Regular");
    case Weight::medium:
        return QStringLiteral("PublicSans-Medium");
    case Weight::semibold:
        return QStringLiteral("PublicSans-SemiBold");
    case Weight::bold:
        return QStringLiteral("PublicSans-Bold");
    case Weight::heavy:
        return QStringLiteral("PublicSans-ExtraBold");
    case Weight::black:
        return QStringLiteral("PublicSans-Black");
    }
    // A weight cast from an int outside the nine, such as 450, gets Regular.
    return QStringLiteral("PublicSans-Regular");
}

QString Theme::fontName(int weight) const
{
    return fontName(static_cast<Weight>(weight));
}

void Theme::registerFace(Weight weight)
{
    // The static mutex and set last for the process. The check and the insert happen under one
    // lock, so each face's file is added at most once even from several threads; a face whose load
    // fails is still marked and never tried again.
    static QMutex mutex;
    static QSet<QString> registered;
    const QString face = fontName(weight);
    const QMutexLocker lock(&mutex);
    if (registered.contains(face))
        return;
    registered.insert(face);
    QFontDatabase::addApplicationFont(QStringLiteral(":/halvex/fonts/%1.ttf").arg(face));
}

QFont Theme::font(Weight weight, qreal pixelSize, qreal tracking)
{
    registerFace(weight);
    // The font database lists every face under "Public Sans"; the weight picks the face.
    static const QHash<QString, QFont::Weight> faceWeights{
        {QStringLiteral("PublicSans-Light"), QFont::Light},
        {QStringLiteral("PublicSans-Regular"), QFont::Normal},
        {QStringLiteral("PublicSans-Medium"), QFont::Medium},
        {QStringLiteral("PublicSans-SemiBold"), QFont::DemiBold},
        {QStringLiteral("PublicSans-Bold"), QFont::Bold},
        {QStringLiteral("PublicSans-ExtraBold"), QFont::ExtraBold},
        {QStringLiteral("PublicSans-Black"), QFont::Black},
    };
    QFont font(QStringLiteral("Public Sans"));
    // The weight is looked up by face name, so weights sharing a face share a QFont weight: thin
    // ends up as QFont::Light.
    font.setWeight(faceWeights.value(fontName(weight), QFont::Normal));
    // Rounded and clamped to at least 1: 0.4 gives 1, and 16.6 gives 17.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    // Zero tracking leaves the font's default letter spacing untouched.
    if (tracking != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
    return font;
}

QFont Theme::font(int weight, qreal pixelSize, qreal tracking) const
{
    return font(static_cast<Weight>(weight), pixelSize, tracking);
}

// Worked example: asked 450 of {300, 500, 700} gives 500, because it lies in 400 to 500 with a
// heavier weight up to 500. Asked 600 of {300, 400} has no heavier weight, so it falls to the
// nearest lighter, 400. Asked 300 of {200, 400} takes the lighter 200 first.
int Theme::nearestWeight(int asked, const QList<int> &weights)
{
    // An empty list returns `asked` unchanged, so callers with no faces get their own weight back.
    if (weights.isEmpty() || weights.contains(asked))
        return asked;
    QList<int> lighter;
    QList<int> heavier;
    for (const int weight : weights)
        (weight < asked ? lighter : heavier).append(weight);
    // Lighter weights are sorted descending and heavier ones ascending, so first() is the nearest
    // on each side.
    std::sort(lighter.begin(), lighter.end(), std::greater<>());
    std::sort(heavier.begin(), heavier.end());
    constexpr int regular = 400;
    constexpr int medium = 500;
    if (asked >= regular && asked <= medium && !heavier.isEmpty() && heavier.first() <= medium)
        return heavier.first();
    const bool lighterFirst = asked <= medium;
    const QList<int> &first = lighterFirst ? lighter : heavier;
    return first.isEmpty() ? (lighterFirst ? heavier : lighter).first() : first.first();
}

namespace {

// A face of a name's script: an oblique or condensed face of the same weight must not stand in
// for the upright one (QFontDatabase::italic is false for an oblique face).
bool isUprightAndNormalWidth(const QString &family, const QString &style)
{
    const QFont face = QFontDatabase::font(family, style, 12);
    return face.style() == QFont::StyleNormal &&
           (face.stretch() == QFont::AnyStretch || face.stretch() == QFont::Unstretched);
}

} // namespace

// Lays the name out in the shared font so that Qt's font fallback assigns glyph runs to families.
// The first run drawn in a family other than the shared one decides the face; later runs are not
// looked at.
QFont Theme::nameFont(const QString &name, Weight weight, qreal pixelSize)
{
    const QFont shared = font(weight, pixelSize);
    QTextLayout layout(name, shared);
    // The layout must be run with a line created before glyphRuns has anything to return.
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QString family = run.rawFont().familyName();
        if (family == shared.family())
            continue;
        // Keyed by weight; a later style with the same weight replaces an earlier one.
        QMap<int, QString> faces;
        for (const QString &style : QFontDatabase::styles(family)) {
            if (isUprightAndNormalWidth(family, style))
                faces.insert(QFontDatabase::weight(family, style), style);
        }
        // With no upright, normal-width faces, `faces` is empty: nearestWeight returns the shared
        // weight and the style name stays empty.
        const int chosen = nearestWeight(shared.weight(), faces.keys());
        QFont face(family);
        face.setStyleName(faces.value(chosen));
        face.setWeight(static_cast<QFont::Weight>(chosen));
        face.setPixelSize(shared.pixelSize());
        return face;
    }
    return shared;
}

QFont Theme::nameFont(const QString &name, int weight, qreal pixelSize) const
{
    return nameFont(name, static_cast<Weight>(weight), pixelSize);
}

// darkChanged is the notify signal of every colour property, so emitting it once on a real change
// refreshes all the bindings; an unchanged value emits nothing.
void Theme::setDark(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    emit darkChanged();
}

QColor Theme::color(Colour colour) const
{
    return color(colour, appearance());
}
