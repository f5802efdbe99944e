// The node list's first frame shows every flag of its rows, and lays none of them out as text:
// the colour emoji font's glyphs are images that a text decodes several times on the thread that
// makes the frame, so the flags come as pictures drawn on a worker.
#include "ApplicationFixture.h"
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
        QObject::connect(mainWindow(), &QQuickWindow::frameSwapped, mainWindow(),
                         [this] { recordIfListed(); });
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
        for (QObject *flag : flags) {
            const QString text = flag->property("text").toString();
            if (flag->inherits("QQuickText"))
                flagTexts.append(text);
            else if (flag->inherits("EmojiText"))
                (qobject_cast<QQuickItem *>(flag)->implicitWidth() > 0 ? drawnFlags : blankFlags)
                    .append(text);
        }
    }

    bool listed = false;
    QStringList flagTexts;
    QStringList drawnFlags;
    QStringList blankFlags;
};

TEST_F(ListFrameTest, ShowsEveryFlagAsAPictureDrawnBeforeTheFrame)
{
    ASSERT_TRUE(Wait::until([&] { return listed; }));
    EXPECT_GE(drawnFlags.size(), 3) << drawnFlags.join(u' ').toStdString();
    EXPECT_TRUE(flagTexts.isEmpty()) << flagTexts.join(u' ').toStdString();
    EXPECT_TRUE(blankFlags.isEmpty()) << blankFlags.join(u' ').toStdString();
}
