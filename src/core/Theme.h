#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The palette and the font faces. Most colours have a light and a dark value; the QML singleton
// answers with the values of the appearance its `dark` property names.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)
    Q_PROPERTY(QColor accent READ accent NOTIFY darkChanged)
    Q_PROPERTY(QColor accentDeep READ accentDeep NOTIFY darkChanged)
    Q_PROPERTY(QColor backdropTop READ backdropTop NOTIFY darkChanged)
    Q_PROPERTY(QColor backdropBottom READ backdropBottom NOTIFY darkChanged)
    Q_PROPERTY(QColor background READ background NOTIFY darkChanged)
    Q_PROPERTY(QColor cardFill READ cardFill NOTIFY darkChanged)
    Q_PROPERTY(QColor elevatedFill READ elevatedFill NOTIFY darkChanged)
    Q_PROPERTY(QColor stroke READ stroke NOTIFY darkChanged)
    Q_PROPERTY(QColor divider READ divider NOTIFY darkChanged)
    Q_PROPERTY(QColor textPrimary READ textPrimary NOTIFY darkChanged)
    Q_PROPERTY(QColor textSecondary READ textSecondary NOTIFY darkChanged)
    Q_PROPERTY(QColor iconMuted READ iconMuted NOTIFY darkChanged)
    Q_PROPERTY(QColor connected READ connected NOTIFY darkChanged)
    Q_PROPERTY(QColor connectedDeep READ connectedDeep NOTIFY darkChanged)
    Q_PROPERTY(QColor connecting READ connecting NOTIFY darkChanged)
    Q_PROPERTY(QColor danger READ danger NOTIFY darkChanged)
    Q_PROPERTY(QColor warning READ warning NOTIFY darkChanged)
    Q_PROPERTY(QColor menuFill READ menuFill NOTIFY darkChanged)

public:
    enum class Colour {
        accent,
        accentDeep,
        backdropTop,
        backdropBottom,
        background,
        cardFill,
        elevatedFill,
        stroke,
        divider,
        textPrimary,
        textSecondary,
        iconMuted,
        connected,
        connectedDeep,
        connecting,
        danger,
        warning,
    };
    Q_ENUM(Colour)

    // The appearance a screen is drawn in; light whenever it is not known to be dark.
    enum class Appearance { light, dark };
    Q_ENUM(Appearance)

    // The weights of a font, numbered as QFont and QML's Font.weight number them.
    enum class Weight {
        thin = 100,
        ultraLight = 200,
        light = 300,
        regular = 400,
        medium = 500,
        semibold = 600,
        bold = 700,
        heavy = 800,
        black = 900,
    };
    Q_ENUM(Weight)

    explicit Theme(QObject *parent = nullptr);

    static QColor color(Colour colour, Appearance appearance);
    // A menu's background: the raised fill laid over the window's top colour, opaque, so the
    // content under an open menu does not show through the translucent dark fill.
    static QColor menuFill(Appearance appearance);
    // `top` laid over the opaque `bottom`: what shows where a translucent colour is drawn.
    static QColor over(const QColor &top, const QColor &bottom);
    // The contrast ratio of two opaque colours by their relative luminance, from 1 to 21.
    static double contrast(const QColor &first, const QColor &second);
    // The colour of a focus ring's line that borders on `grounds` (opaque colours): the
    // appearance's text colour where it stands out at least 3:1 from each, else the other
    // appearance's, whichever stands out more from the least distinct ground.
    static QColor focusRingLine(const QList<QColor> &grounds, Appearance appearance);
    // The same for QML, for a line on `fills` (a gradient's ends) laid over `surround`, or on
    // `surround` itself when there are none; `surround` lies on the window's top colour.
    Q_INVOKABLE QColor focusRingLine(const QVariantList &fills, const QColor &surround) const;
    // The Public Sans face for a weight; Regular for a weight outside the nine above.
    static QString fontName(Weight weight);
    // Registers the face of a weight for the process, once; a face whose file is missing is
    // skipped. font() registers the face it names: a face registered while windows are shown
    // makes Qt lay out their texts again, so the start registers the faces the screens use.
    static void registerFace(Weight weight);
    // QML's Font.weight values.
    Q_INVOKABLE QString fontName(int weight) const;
    // Of the weights a font's faces have, the one drawn for `asked`, as CSS matches a weight:
    // the weight itself; else from 400 to 500 the heavier ones up to 500, then the lighter
    // ones, nearest first; under 400 the lighter ones first, over 500 the heavier ones first.
    static int nearestWeight(int asked, const QList<int> &weights);
    // The registered face of a weight at a pixel size, as a view sets it: `font:
    // Theme.font(Font.Bold, 17)`.
    // `tracking` is the letter spacing in pixels.
    static QFont font(Weight weight, qreal pixelSize, qreal tracking = 0);
    Q_INVOKABLE QFont font(int weight, qreal pixelSize, qreal tracking = 0) const;
    // The face a name in one script is drawn in: `font`'s where Public Sans has the script,
    // else the face of the system's font for it whose weight nearestWeight picks.
    static QFont nameFont(const QString &name, Weight weight, qreal pixelSize);
    Q_INVOKABLE QFont nameFont(const QString &name, int weight, qreal pixelSize) const;

    bool dark() const { return m_dark; }
    void setDark(bool dark);

    QColor accent() const { return color(Colour::accent); }
    QColor accentDeep() const { return color(Colour::accentDeep); }
    QColor backdropTop() const { return color(Colour::backdropTop); }
    QColor backdropBottom() const { return color(Colour::backdropBottom); }
    QColor background() const { return color(Colour::background); }
    QColor cardFill() const { return color(Colour::cardFill); }
    QColor elevatedFill() const { return color(Colour::elevatedFill); }
    QColor stroke() const { return color(Colour::stroke); }
    QColor divider() const { return color(Colour::divider); }
    QColor textPrimary() const { return color(Colour::textPrimary); }
    QColor textSecondary() const { return color(Colour::textSecondary); }
    QColor iconMuted() const { return color(Colour::iconMuted); }
    QColor connected() const { return color(Colour::connected); }
    QColor connectedDeep() const { return color(Colour::connectedDeep); }
    QColor connecting() const { return color(Colour::connecting); }
    QColor danger() const { return color(Colour::danger); }
    QColor warning() const { return color(Colour::warning); }
    QColor menuFill() const { return menuFill(appearance()); }

signals:
    void darkChanged();

private:
    Appearance appearance() const { return m_dark ? Appearance::dark : Appearance::light; }
    QColor color(Colour colour) const;

    bool m_dark = false;
};
