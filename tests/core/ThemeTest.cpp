/*
 * Checks Theme's palette, contrast and focus-ring choices, its mapping of weights to Public Sans
 * faces, and its QML singleton against fixed expectations. A table of expected light and dark
 * values drives the palette test, and expectColour compares each colour's spec, hex name and
 * alpha. The focus-ring tests flatten translucent colours with Theme::over before measuring them
 * with Theme::contrast. The font tests call fontName and nearestWeight directly, then lay out
 * every language's native name with the bundled faces loaded and check which face was drawn. The
 * last tests toggle setDark and expect the colours, the darkChanged signal and live QML bindings
 * to follow.
 */
#include "core/Theme.h"

#include "core/AppLanguage.h"

#include <QFont>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRawFont>
#include <QSignalSpy>
#include <QTextLayout>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Colour = Theme::Colour;
using Appearance = Theme::Appearance;

// The expected colour as a hex string and an alpha. Opacity defaults to fully opaque, so most rows
// give only the hex.
struct Value {
    const char *rgb;
    double opacity = 1.0;
};

struct PaletteRow {
    Colour colour;
    Value light;
    Value dark;
};

// One row per Colour enumerator. The first test compares this table's size with the enum's key
// count, so a colour added to Theme without a row here fails that test.
const std::vector<PaletteRow> palette{
    {Colour::accent, {"#e50914"}, {"#e50914"}},
    {Colour::accentDeep, {"#b20710"}, {"#b20710"}},
    {Colour::backdropTop, {"#ffffff"}, {"#1c1c1f"}},
    {Colour::backdropBottom, {"#f1f1f4"}, {"#000000"}},
    {Colour::background, {"#f1f1f4"}, {"#000000"}},
    {Colour::cardFill, {"#000000", 0.04}, {"#ffffff", 0.06}},
    {Colour::elevatedFill, {"#ffffff"}, {"#ffffff", 0.10}},
    {Colour::stroke, {"#000000", 0.08}, {"#ffffff", 0.12}},
    {Colour::divider, {"#000000", 0.06}, {"#ffffff", 0.08}},
    {Colour::textPrimary, {"#0a0a0b"}, {"#ffffff"}},
    {Colour::textSecondary, {"#5a5a60"}, {"#ffffff", 0.60}},
    {Colour::iconMuted, {"#5a5a60"}, {"#ededed"}},
    {Colour::connected, {"#18a957"}, {"#30d158"}},
    {Colour::connectedDeep, {"#0e7a3c"}, {"#1ea34a"}},
    {Colour::connecting, {"#0a84ff"}, {"#2e97ff"}},
    {Colour::danger, {"#e50914"}, {"#e50914"}},
    {Colour::warning, {"#e9a23b"}, {"#e9a23b"}},
};

// The spec check makes a colour held in another spec fail even when it would print the same hex.
void expectColour(const QColor &actual, const Value &expected)
{
    EXPECT_EQ(actual.spec(), QColor::Rgb);
    // name(HexRgb) leaves alpha out and prints lowercase, which is why the table's strings are six
    // lowercase digits.
    EXPECT_EQ(actual.name(QColor::HexRgb).toStdString(), expected.rgb);
    // Alpha is compared with a tolerance because the stored channel rounds the opacity, so 0.06,
    // for example, does not come back exact.
    EXPECT_NEAR(actual.alphaF(), expected.opacity, 1e-4);
}

std::string nameOf(Colour colour)
{
    // Gives the enumerator's key for trace output. QMetaEnum::fromType needs Colour registered
    // with Qt's meta-object system.
    return QMetaEnum::fromType<Colour>().valueToKey(int(colour));
}

TEST(ThemePalette, EachColourHasItsLightAndDarkValue)
{
    // A missing or extra row makes the counts differ, even when every listed row passes.
    EXPECT_EQ(palette.size(), size_t(QMetaEnum::fromType<Colour>().keyCount()));
    for (const PaletteRow &row : palette) {
        SCOPED_TRACE(nameOf(row.colour));
        expectColour(Theme::color(row.colour, Appearance::light), row.light);
        expectColour(Theme::color(row.colour, Appearance::dark), row.dark);
    }
}

// background and danger must equal backdropBottom and accent exactly in both appearances, through
// QColor's operator== rather than the hex-and-alpha check.
TEST(ThemePalette, SecondNamesAnswerLikeTheColourTheyName)
{
    for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
        EXPECT_EQ(Theme::color(Colour::background, appearance),
                  Theme::color(Colour::backdropBottom, appearance));
        EXPECT_EQ(Theme::color(Colour::danger, appearance),
                  Theme::color(Colour::accent, appearance));
    }
}

TEST(ThemePalette, AMenuLiesOnTheRaisedFillOverTheWindowsTopColour)
{
    // The light raised fill is opaque white, so the light menu is plain white whatever lies under
    // it.
    expectColour(Theme::menuFill(Appearance::light), {"#ffffff"});
    // White at 10 % over #1C1C1F.
    expectColour(Theme::menuFill(Appearance::dark), {"#333335"});
    Theme theme;
    theme.setDark(true);
    // The instance overload takes the appearance from the object's dark property.
    expectColour(theme.menuFill(), {"#333335"});
}

TEST(ThemeContrast, RatiosOfKnownPairs)
{
    // These ratios fit the relative-luminance formula (L1 + 0.05) / (L2 + 0.05): white against
    // black gives 1.05 / 0.05 = 21. The next line shows that argument order does not matter.
    EXPECT_NEAR(Theme::contrast(Qt::white, Qt::black), 21.0, 1e-9);
    EXPECT_NEAR(Theme::contrast(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(Theme::contrast(QColor("#767676"), Qt::white), 4.54, 0.01);
    // Equal colours give the minimum ratio of 1.
    EXPECT_NEAR(Theme::contrast(QColor("#e50914"), QColor("#e50914")), 1.0, 1e-9);
}

// Each kind of control has two lines: an outer one, chosen with no fill, measured against the
// surround; and an inner one, chosen with the control's fills, measured against every fill laid
// over that surround.
TEST(ThemeFocusRing, BothLinesStandOutThreeToOneOnEveryKindOfControlInBothAppearances)
{
    struct Kind {
        const char *name;
        // The control's fill (a gradient's two ends, or one colour) and what surrounds it.
        QVariantList fills;
        Colour surround;
    };
    const auto colour = [](Colour c, Appearance a) { return QVariant(Theme::color(c, a)); };
    // A transparent fill leaves the surround as the inner line's ground, so only the surround
    // matters for those kinds.
    const QVariant none = QColor(Qt::transparent);
    for (const Appearance appearance : {Appearance::light, Appearance::dark}) {
        const auto fillOf = [&](Colour c) { return QVariantList{colour(c, appearance)}; };
        const Kind kinds[] = {
            {"primary button",
             {colour(Colour::accent, appearance), colour(Colour::accentDeep, appearance)},
             Colour::backdropTop},
            {"primary button on the page",
             {colour(Colour::accent, appearance), colour(Colour::accentDeep, appearance)},
             Colour::background},
            {"tray button while connected", fillOf(Colour::danger), Colour::backdropTop},
            {"secondary button, card row, text field", fillOf(Colour::cardFill),
             Colour::backdropTop},
            {"card row on the page", fillOf(Colour::cardFill), Colour::background},
            {"highlighted row", fillOf(Colour::elevatedFill), Colour::backdropTop},
            {"switch on", fillOf(Colour::connected), Colour::cardFill},
            {"switch off", fillOf(Colour::stroke), Colour::cardFill},
            {"menu in a card", {none}, Colour::cardFill},
            {"power button, close button, list row", {none}, Colour::backdropTop},
            {"link on the page", {none}, Colour::background},
        };
        // The object's dark property must match the loop's appearance, because the object's
        // backdropTop is used at the next step.
        Theme theme;
        theme.setDark(appearance == Appearance::dark);
        for (const Kind &kind : kinds) {
            SCOPED_TRACE(std::string(kind.name) +
                         (appearance == Appearance::dark ? ", dark" : ", light"));
            const QColor surround = Theme::color(kind.surround, appearance);
            // Surrounds such as cardFill are translucent (light: black at 4 %), so they are
            // flattened over the window's top colour before being measured; over lays its first
            // argument on its second.
            const QColor around = Theme::over(surround, theme.backdropTop());
            // An empty fill list asks for the line that lies against the surround alone.
            const QColor outer = theme.focusRingLine({}, surround);
            const QColor inner = theme.focusRingLine(kind.fills, surround);
            EXPECT_GE(Theme::contrast(outer, around), 3.0) << outer.name().toStdString();
            // A gradient's two ends are checked separately, so the inner line must reach 3:1
            // against both.
            for (const QVariant &fill : kind.fills) {
                // The fill can itself be translucent, so it is laid over the already flattened
                // surround.
                const QColor ground = Theme::over(fill.value<QColor>(), around);
                EXPECT_GE(Theme::contrast(inner, ground), 3.0)
                    << inner.name().toStdString() << " on " << ground.name().toStdString();
            }
        }
    }
}

TEST(ThemeFocusRing, ALineTakesTheTextColourWhereItStandsOutEnough)
{
    // One colour round a plain control; a second only where the text colour would fade.
    Theme theme;
    const QColor ink = Theme::color(Colour::textPrimary, Appearance::light);
    EXPECT_EQ(theme.focusRingLine({}, theme.backdropTop()), ink);
    EXPECT_EQ(theme.focusRingLine({theme.cardFill()}, theme.backdropTop()), ink);
    // Against the red accent gradient the near-black text colour is not chosen; the expected line
    // is white.
    EXPECT_EQ(theme.focusRingLine({theme.accent(), theme.accentDeep()}, theme.backdropTop()),
              QColor(Qt::white));
    theme.setDark(true);
    EXPECT_EQ(theme.focusRingLine({theme.accent(), theme.accentDeep()}, theme.backdropTop()),
              QColor(Qt::white));
    // In dark, on the green switch fill, the expected line is the light appearance's near-black
    // text colour, not the dark appearance's white text.
    EXPECT_EQ(theme.focusRingLine({theme.connected()}, theme.cardFill()), ink);
}

TEST(ThemeFonts, EachWeightHasItsPublicSansFace)
{
    struct Case {
        int weight;
        const char *face;
    };
    // The first nine rows run from the lightest weight to the heaviest. Everything up to light
    // falls to the Light face and heavy takes ExtraBold. Numbers off the enum (0, 450, 1000, −100)
    // fall back to Regular.
    const std::vector<Case> cases{
        {int(Theme::Weight::thin), "PublicSans-Light"},
        {int(Theme::Weight::ultraLight), "PublicSans-Light"},
        {int(Theme::Weight::light), "PublicSans-Light"},
        {int(Theme::Weight::regular), "PublicSans-Regular"},
        {int(Theme::Weight::medium), "PublicSans-Medium"},
        {int(Theme::Weight::semibold), "PublicSans-SemiBold"},
        {int(Theme::Weight::bold), "PublicSans-Bold"},
        {int(Theme::Weight::heavy), "PublicSans-ExtraBold"},
        {int(Theme::Weight::black), "PublicSans-Black"},
        {0, "PublicSans-Regular"},
        {450, "PublicSans-Regular"},
        {1000, "PublicSans-Regular"},
        {-100, "PublicSans-Regular"},
    };
    const Theme theme;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.weight);
        // The static overload takes the enum; the instance overload below takes a plain int, as
        // QML passes it. Both must agree on every case.
        EXPECT_EQ(Theme::fontName(static_cast<Theme::Weight>(c.weight)).toStdString(), c.face);
        EXPECT_EQ(theme.fontName(c.weight).toStdString(), c.face);
    }
    // The QML side receives QFont's weight numbers.
    EXPECT_EQ(theme.fontName(QFont::ExtraLight), QStringLiteral("PublicSans-Light"));
    EXPECT_EQ(theme.fontName(QFont::DemiBold), QStringLiteral("PublicSans-SemiBold"));
    EXPECT_EQ(theme.fontName(QFont::ExtraBold), QStringLiteral("PublicSans-ExtraBold"));
}

TEST(ThemeFonts, AWeightMissingFromAFontIsMatchedAsCssMatchesIt)
{
    struct Case {
        int asked;
        QList<int> weights;
        int drawn;
    };
    // The rules follow CSS font matching. For an asked weight between 400 and 500, weights above
    // it are tried only up to 500, then weights below it in descending order. For 500 among {400,
    // 700} that gives 400, but for 450 among {400, 500} it gives 500. Below 400 the search goes
    // downward first, above 500 it goes upward first, and an empty list returns the asked weight.
    const Case cases[] = {
        {600, {400, 600, 700}, 600}, {600, {400, 700}, 700}, {600, {400, 500, 700, 900}, 700},
        {600, {300, 400, 500}, 500}, {500, {400, 700}, 400}, {500, {300, 700}, 300},
        {400, {300, 500, 700}, 500}, {400, {300, 700}, 300}, {450, {400, 500}, 500},
        {300, {200, 400, 700}, 200}, {300, {400, 700}, 400}, {800, {400, 700, 900}, 900},
        {800, {400, 700}, 700},      {700, {}, 700},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.asked << " among " << c.weights.size() << " faces");
        EXPECT_EQ(Theme::nearestWeight(c.asked, c.weights), c.drawn);
    }
}

TEST(ThemeFonts, EveryLanguageNameIsDrawnAtTheWeightItsFontHasNearestTheAskedOne)
{
    // addApplicationFont's result is not checked; a face that fails to load simply goes
    // unregistered, and the weight checks below then run against whatever families the system has.
    for (const char *face :
         {"Light", "Regular", "Medium", "SemiBold", "Bold", "ExtraBold", "Black"})
        QFontDatabase::addApplicationFont(u":/halvex/fonts/PublicSans-%1.ttf"_qs.arg(face));
    for (const AppLanguage &language : AppLanguage::allCases()) {
        for (const Theme::Weight weight :
             {Theme::Weight::light, Theme::Weight::regular, Theme::Weight::medium,
              Theme::Weight::semibold, Theme::Weight::bold}) {
            // Each language name is laid out at five weights; glyph runs may come from fallback
            // families for scripts Public Sans lacks.
            const QFont font = Theme::nameFont(language.nativeName(), weight, 16);
            QTextLayout layout(language.nativeName(), font);
            // A single line with no width set is enough: glyphRuns returns runs only after
            // beginLayout, createLine and endLayout have run.
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            for (const QGlyphRun &run : layout.glyphRuns()) {
                const QString family = run.rawFont().familyName();
                SCOPED_TRACE(QStringLiteral("%1 at %2 in %3 %4")
                                 .arg(language.nativeName())
                                 .arg(int(weight))
                                 .arg(family, run.rawFont().styleName())
                                 .toStdString());
                QList<int> weights;
                // Only upright styles go into the candidate weights, matching the requirement
                // below that the drawn face be upright.
                for (const QString &style : QFontDatabase::styles(family)) {
                    if (QFontDatabase::font(family, style, 16).style() == QFont::StyleNormal)
                        weights.append(QFontDatabase::weight(family, style));
                }
                // The face actually drawn must carry the weight nearestWeight picks from that
                // family's upright weights, whichever family the run fell back to.
                EXPECT_EQ(QFontDatabase::weight(family, run.rawFont().styleName()),
                          Theme::nearestWeight(int(weight), weights));
                const QFont face = QFontDatabase::font(family, run.rawFont().styleName(), 16);
                EXPECT_EQ(face.style(), QFont::StyleNormal);
                // AnyStretch is accepted alongside Unstretched because a face whose width the
                // database does not report may show up as AnyStretch.
                EXPECT_TRUE(face.stretch() == QFont::AnyStretch ||
                            face.stretch() == QFont::Unstretched)
                    << face.stretch();
            }
        }
    }
}

TEST(ThemeObject, ColoursFollowTheDarkProperty)
{
    Theme theme;
    // The spy is attached before any change, so its count covers every emission.
    QSignalSpy changed(&theme, &Theme::darkChanged);
    EXPECT_FALSE(theme.dark());
    expectColour(theme.backdropBottom(), {"#f1f1f4"});
    expectColour(theme.textSecondary(), {"#5a5a60"});

    theme.setDark(true);
    // Setting the same value again must not emit, so the count must stay at one.
    theme.setDark(true);

    EXPECT_EQ(changed.count(), 1);
    expectColour(theme.backdropBottom(), {"#000000"});
    expectColour(theme.textSecondary(), {"#ffffff", 0.6});
    // warning is identical in both appearances, so it stays the same after the switch.
    expectColour(theme.warning(), {"#e9a23b"});
}

TEST(ThemeQml, TheSingletonServesBindings)
{
    QQmlEngine engine;
    // The Halvex.Core module is looked up under the resource root.
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    // The root is an AppLanguageModel only to host the two properties. fontName(800) must give the
    // ExtraBold face, as heavy does in C++.
    component.setData("import Halvex.Core\n"
                      "AppLanguageModel {\n"
                      "    property var top: Theme.backdropTop\n"
                      "    property string face: Theme.fontName(800)\n"
                      "}\n",
                      QUrl());
    // The unique_ptr deletes the created object, and since it is declared after the engine, it
    // goes before the engine does.
    std::unique_ptr<QObject> object(component.create());
    ASSERT_TRUE(object) << component.errorString().toStdString();
    EXPECT_EQ(object->property("top").value<QColor>(), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(object->property("face").toString(), QStringLiteral("PublicSans-ExtraBold"));

    // This is the same Theme instance the component's binding reads, so setting dark on it must
    // re-evaluate Theme.backdropTop to the dark top colour.
    auto *theme = engine.singletonInstance<Theme *>(qmlTypeId("Halvex.Core", 1, 0, "Theme"));
    ASSERT_NE(theme, nullptr);
    theme->setDark(true);
    EXPECT_EQ(object->property("top").value<QColor>(), QColor(0x1C, 0x1C, 0x1F));
}

} // namespace
