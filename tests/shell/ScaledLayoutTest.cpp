// The screens on a screen of another scale: laid out exactly as at 1x, only drawn with more
// pixels. The same walk runs here and in a child process at the other scale, and where each
// named item lies in its window is compared, in points.
#include "ApplicationFixture.h"
#include "support/ScaledRun.h"
#include "support/SceneWalk.h"

#include <QJsonArray>
#include <algorithm>
#include <map>

namespace {

const QString settingsSheet = QStringLiteral("settingsSheetWindow");
const QString accountSheet = QStringLiteral("accountSheetWindow");

// What rounding to whole pixels may move an item at a fractional scale, in points.
constexpr qreal tolerance = 1;

// Where an item lies in its window's scene, and the text it shows, if any: a text that differs
// between two runs (a device's time of last activity) takes a width of its own.
struct Place {
    QRectF rect;
    QString text;

    QJsonArray toJson() const { return {rect.x(), rect.y(), rect.width(), rect.height(), text}; }
    static Place fromJson(const QJsonValue &value)
    {
        const QJsonArray array = value.toArray();
        return {QRectF(array.at(0).toDouble(), array.at(1).toDouble(), array.at(2).toDouble(),
                       array.at(3).toDouble()),
                array.at(4).toString()};
    }
};

// The window's size and where each shown named item lies in its scene. Items of one name (rows
// of a list) are told apart by their place, top to bottom, whatever order they were made in.
QJsonObject placesIn(QQuickWindow *window)
{
    std::map<QString, QList<Place>> named;
    visitScene({window->contentItem()}, [&](QObject *object) {
        auto *item = qobject_cast<QQuickItem *>(object);
        if (!item)
            return SceneVisit::goOn;
        if (!item->isVisible())
            return SceneVisit::skipParts;
        if (!item->objectName().isEmpty())
            named[item->objectName()].append(
                {item->mapRectToScene(item->boundingRect()), item->property("text").toString()});
        return SceneVisit::goOn;
    });
    QJsonObject places{
        {"window", Place{QRectF(0, 0, window->width(), window->height()), {}}.toJson()}};
    for (auto &[name, found] : named) {
        std::sort(found.begin(), found.end(), [](const Place &a, const Place &b) {
            return std::pair(a.rect.y(), a.rect.x()) < std::pair(b.rect.y(), b.rect.x());
        });
        for (qsizetype i = 0; i < found.size(); ++i)
            places.insert(i == 0 ? name : QStringLiteral("%1#%2").arg(name).arg(i),
                          found.at(i).toJson());
    }
    return places;
}

bool near(const Place &a, const Place &b)
{
    const auto close = [](qreal one, qreal other) { return std::abs(one - other) <= tolerance; };
    return close(a.rect.x(), b.rect.x()) && close(a.rect.y(), b.rect.y()) &&
           (a.text != b.text || close(a.rect.width(), b.rect.width())) &&
           close(a.rect.height(), b.rect.height());
}

QString described(const QRectF &rect)
{
    return QStringLiteral("(%1, %2 %3x%4)")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

void expectSamePlaces(const QJsonObject &expected, const QJsonObject &scaled)
{
    for (auto screen = expected.begin(); screen != expected.end(); ++screen) {
        SCOPED_TRACE(screen.key().toStdString());
        const QJsonObject ours = screen.value().toObject();
        const QJsonObject theirs = scaled.value(screen.key()).toObject();
        QStringList moved;
        for (auto item = ours.begin(); item != ours.end(); ++item) {
            const Place at1x = Place::fromJson(item.value());
            const Place atScale = Place::fromJson(theirs.value(item.key()));
            if (!theirs.contains(item.key()) || !near(at1x, atScale))
                moved.append(item.key() + QStringLiteral(": ") + described(at1x.rect) +
                             QStringLiteral(" became ") + described(atScale.rect));
        }
        for (auto item = theirs.begin(); item != theirs.end(); ++item) {
            if (!ours.contains(item.key()))
                moved.append(item.key() + QStringLiteral(" shows only at the other scale"));
        }
        EXPECT_TRUE(moved.isEmpty()) << moved.join(u'\n').toStdString();
    }
}

} // namespace

// Ann, signed in on this computer and on her phone, walks from the sign-in screen to the main
// window, the settings sheet and the account sheet.
class ScaledLayoutTest : public ApplicationFixture,
                         public testing::WithParamInterface<ScreenScale> {
public:
    void beforeLaunch() override { defaults.setBool(QStringLiteral("vpnPrimeShown"), true); }

    // Where the items of each screen lie ("screens"), and the pixel ratio the windows were drawn
    // at ("ratio").
    QJsonObject walk()
    {
        QJsonObject screens;
        qreal ratio = 0;
        const auto record = [&](const QString &screen, const QString &windowName) {
            QQuickWindow *window = windowNamed(windowName);
            if (!window || !Wait::settled(window))
                return false;
            screens.insert(screen, placesIn(window));
            ratio = window->effectiveDevicePixelRatio();
            return true;
        };
        const QString main = mainWindow()->objectName();
        const QString ann = QStringLiteral("ann@example.org");
        const bool walked =
            (!LocalizationManager::shared().needsSelection() || confirmLanguage()) &&
            shows(QStringLiteral("loginEmailField")) && record(QStringLiteral("sign-in"), main) &&
            signInByEmail(main, ann) && shows(QStringLiteral("mainContentView")) &&
            backendSaw(QStringLiteral("POST /api/auth/link 2")) && startedUp() &&
            record(QStringLiteral("main"), main) &&
            clickWhenShown(QStringLiteral("settingsButton")) && opens(settingsSheet) &&
            record(QStringLiteral("settings"), settingsSheet) &&
            clickInWindow(settingsSheet, QStringLiteral("doneButton")) && closes(settingsSheet);
        if (!walked)
            return {};
        linkAnotherDevice(QStringLiteral("ANN-PHONE"), QStringLiteral("Ann's Phone"));
        if (!clickWhenShown(QStringLiteral("accountChip")) ||
            !showsIn(accountSheet, QStringLiteral("accountDevice1")) ||
            !record(QStringLiteral("account"), accountSheet))
            return {};
        return {{"ratio", ratio}, {"screens", screens}};
    }
};

TEST_P(ScaledLayoutTest, EveryScreenIsLaidOutAsAt1x)
{
    const QJsonObject walked = walk();
    ASSERT_FALSE(walked.isEmpty());
    if (ScaledRun::handToParent(walked))
        return;
    const std::optional<QJsonObject> scaled = ScaledRun::rerun(GetParam());
    ASSERT_TRUE(scaled);
    ASSERT_EQ(scaled->value(QStringLiteral("ratio")).toDouble(), GetParam().ratio)
        << "the windows were not drawn at the scale";
    expectSamePlaces(walked.value(QStringLiteral("screens")).toObject(),
                     scaled->value(QStringLiteral("screens")).toObject());
}

INSTANTIATE_TEST_SUITE_P(
    Scales, ScaledLayoutTest,
    testing::Values(ScreenScale{"factor2", 2, {QStringLiteral("QT_SCALE_FACTOR=2")}},
                    ScreenScale{"factor1_5", 1.5, {QStringLiteral("QT_SCALE_FACTOR=1.5")}},
                    ScreenScale{
                        "screenFactor1_25", 1.25, {QStringLiteral("QT_SCREEN_SCALE_FACTORS=1.25")}},
                    ScreenScale{"screenAt192dpi", 2, {}, 192}),
    [](const testing::TestParamInfo<ScreenScale> &info) { return info.param.name; });
