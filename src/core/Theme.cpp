#include "Theme.h"

#include <QHash>

namespace {

struct Rgba {
    int red;
    int green;
    int blue;
    double opacity = 1.0;

    QColor toColor() const
    {
        QColor color(red, green, blue);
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

QColor Theme::menuFill(Appearance appearance)
{
    const QColor fill = color(Colour::elevatedFill, appearance);
    const QColor base = color(Colour::backdropTop, appearance);
    const auto over = [&](float top, float bottom) {
        return top * fill.alphaF() + bottom * (1 - fill.alphaF());
    };
    return QColor::fromRgbF(over(fill.redF(), base.redF()), over(fill.greenF(), base.greenF()),
                            over(fill.blueF(), base.blueF()))
        .toRgb();
}

QString Theme::fontName(Weight weight)
{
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
    return QStringLiteral("PublicSans-Regular");
}

QString Theme::fontName(int weight) const
{
    return fontName(static_cast<Weight>(weight));
}

QFont Theme::font(Weight weight, qreal pixelSize, qreal tracking)
{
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
    font.setWeight(faceWeights.value(fontName(weight), QFont::Normal));
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    if (tracking != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, tracking);
    return font;
}

QFont Theme::font(int weight, qreal pixelSize, qreal tracking) const
{
    return font(static_cast<Weight>(weight), pixelSize, tracking);
}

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
