// The node list's first frame shows every flag of its rows, and lays none of them out as text:
// the colour emoji font's glyphs are images that a text decodes several times on the thread that
// makes the frame, so the flags come as pictures drawn on a worker. The badges around the flags
// look the same in every row, and the frame paints their pictures once for all the rows. The
// pictures are ordered as soon as the rows arrive, before the rows' items are made.
#include "ApplicationFixture.h"
#include "core/EmojiPictures.h"
#include "shell/KeptPicture.h"
#include "shell/NodeListModel.h"
#include "support/SceneWalk.h"

namespace {

// Whether `text` holds a flag: a regional-indicator letter, or the globe that stands for all.
bool holdsFlag(const QString &text)
{
    const QList<uint> codePoints = text.toUcs4();
    return std::any_of(codePoints.cbegin(), codePoints.cend(), [](uint codePoint) {
        return (codePoint >= 0x1F1E6 && codePoint <= 0x1F1FF) || codePoint == 0x1F310;
    });
}

} // namespace

class ListFrameTest : public ApplicationFixture {
public:
    void beforeLaunch() override
    {
        defaults.setBool(QStringLiteral("hasEnteredApp"), true);
        defaults.setBool(QStringLiteral("vpnPrimeShown"), true);
        LocalizationManager::shared().confirmSelection(LocalizationManager::shared().language());
    }

    void launched() override
    {
        picturesAtLaunch = KeptPicture::sharedPictureCount();
        QObject::connect(mainWindow(), &QQuickWindow::frameSwapped, mainWindow(),
                         [this] { recordIfListed(); });
        // The list is made as the window shows.
        watchRows();
        QObject::connect(mainWindow(), &QQuickWindow::afterAnimating, mainWindow(),
                         [this] { watchRows(); });
    }

    // Notes the pictures ordered when the list's rows arrive, before the view makes their items
    // as it hears of them.
    void watchRows()
    {
        if (rows)
            return;
        bool made = false;
        visitScene({mainWindow()->contentItem()}, [&](QObject *object) {
            if (auto *model = qobject_cast<NodeListModel *>(object))
                rows = model;
            made = made || object->objectName().startsWith(QStringLiteral("groupRow_"));
            return SceneVisit::goOn;
        });
        if (!rows)
            return;
        const auto noteOrders = [this] {
            if (ordersWithRows < 0)
                ordersWithRows = EmojiPictures::of(app->engine()).orderCount();
        };
        if (rows->rowCount() > 0 && !made)
            noteOrders();
        QObject::connect(rows, &QAbstractItemModel::rowsAboutToBeInserted, mainWindow(),
                         noteOrders);
        QObject::connect(rows, &QAbstractItemModel::modelAboutToBeReset, mainWindow(), noteOrders);
    }

    // Notes, in the first frame that shows a row of the list, the flags laid out as text and
    // the flags shown as pictures, drawn or still blank.
    void recordIfListed()
    {
        if (listed)
            return;
        QList<QObject *> flags;
        visitScene({mainWindow()->contentItem()}, [&](QObject *object) {
            const auto *item = qobject_cast<QQuickItem *>(object);
            if (!item)
                return SceneVisit::goOn;
            if (item->objectName().startsWith(QStringLiteral("groupRow_")) && item->isVisible())
                listed = true;
            if (holdsFlag(item->property("text").toString()))
                flags.append(object);
            return SceneVisit::goOn;
        });
        if (!listed)
            return;
        badgePictures = KeptPicture::sharedPictureCount() - picturesAtLaunch;
        ordersWhenListed = EmojiPictures::of(app->engine()).orderCount();
        for (QObject *flag : flags) {
            const QString text = flag->property("text").toString();
            if (flag->inherits("QQuickText"))
                flagTexts.append(text);
            else if (flag->inherits("EmojiText"))
                (qobject_cast<QQuickItem *>(flag)->implicitWidth() > 0 ? drawnFlags : blankFlags)
                    .append(text);
            if (const QQuickItem *badge = qobject_cast<QQuickItem *>(flag)->parentItem())
                badgeSizes.insert(badge->width());
        }
    }

    bool listed = false;
    // The pictures ordered when the rows had arrived without items, and by the first frame.
    qsizetype ordersWithRows = -1;
    QPointer<NodeListModel> rows;
    qsizetype ordersWhenListed = 0;
    QStringList flagTexts;
    QStringList drawnFlags;
    QStringList blankFlags;
    int picturesAtLaunch = 0;
    // Pictures painted for the badges by the first frame with the list, and the badges' sizes.
    int badgePictures = 0;
    QSet<qreal> badgeSizes;
};

TEST_F(ListFrameTest, ShowsEveryFlagAsAPictureDrawnBeforeTheFrame)
{
    ASSERT_TRUE(Wait::until([&] { return listed; }));
    EXPECT_GE(drawnFlags.size(), 3) << drawnFlags.join(u' ').toStdString();
    EXPECT_TRUE(flagTexts.isEmpty()) << flagTexts.join(u' ').toStdString();
    EXPECT_TRUE(blankFlags.isEmpty()) << blankFlags.join(u' ').toStdString();
}

TEST_F(ListFrameTest, PaintsTheBadgesPicturesOnceForAllRows)
{
    ASSERT_TRUE(Wait::until([&] { return listed; }));
    ASSERT_GE(drawnFlags.size(), 3);
    // A badge is a shadow, a darker core of it and a rim: three pictures a size.
    EXPECT_GT(badgePictures, 0);
    EXPECT_LE(badgePictures, 3 * badgeSizes.size());
}

TEST_F(ListFrameTest, OrdersTheFlagsBeforeTheRowsAreMade)
{
    ASSERT_TRUE(Wait::until([&] { return listed; }));
    ASSERT_GE(drawnFlags.size(), 3);
    // The rows' items asked for no picture that was not already on its way.
    EXPECT_GE(ordersWithRows, 3);
    EXPECT_EQ(ordersWhenListed, ordersWithRows);
}
