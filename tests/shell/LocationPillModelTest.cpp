/*
 * Checks what the location pill model shows for any value set as its node, and that a change of
 * language rereads its texts. Each table case sets one value on a fresh model and compares the
 * four things it reports.
 */
#include "shell/LocationPillModel.h"

#include "ShellTestSupport.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

TEST(LocationPillTexts, ANodeShowsItsFlagNameAndPlaceElseTheGlobeAndAnInvitation)
{
    // A value that holds no node, such as a plain string, falls back to the globe and the
    // invitation just as an empty one does.
    const struct {
        const char *label;
        QVariant node;
        bool globe;
        QString flag;
        QString title;
        // With no name, the title is the address cut to its first 14 characters and an ellipsis,
        // here 21 down to 14, while the subtitle keeps it whole.
        QString subtitle;
    } cases[] = {
        {"no node", QVariant(), true, QString(), QStringLiteral("Select a location"),
         QStringLiteral("Tap to choose a server")},
        {"not a node", QVariant(QStringLiteral("de")), true, QString(),
         QStringLiteral("Select a location"), QStringLiteral("Tap to choose a server")},
        {"germany",
         QVariant::fromValue(makeNode(QStringLiteral("node1"), QStringLiteral("Germany"),
                                      QStringLiteral("de"), QStringLiteral("Berlin"))),
         false, QStringLiteral("🇩🇪"), QStringLiteral("Germany"), QStringLiteral("Berlin, Germany")},
        {"no country code",
         QVariant::fromValue(makeNode(QStringLiteral("node2"), QStringLiteral("Atlantis"))), false,
         QStringLiteral("🌐"), QStringLiteral("Atlantis"), QStringLiteral("Atlantis")},
        {"address only",
         QVariant::fromValue(makeNode(QStringLiteral("sentnode1qqqqqqqqqqqq"), std::nullopt)),
         false, QStringLiteral("🌐"), QStringLiteral("sentnode1qqqqq…"),
         QStringLiteral("sentnode1qqqqqqqqqqqq")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        LocationPillModel pill;
        pill.setNode(c.node);
        EXPECT_EQ(pill.showsGlobe(), c.globe);
        EXPECT_EQ(pill.flag(), c.flag);
        EXPECT_EQ(pill.title(), c.title);
        EXPECT_EQ(pill.subtitle(), c.subtitle);
    }
}

TEST(LocationPillTexts, TheInvitationIsLookedUpInTheCurrentLanguage)
{
    LocationPillModel pill;
    // Made before the scope, the spy counts the switch to French, which must fire changed exactly
    // once.
    QSignalSpy changed(&pill, &LocationPillModel::changed);
    const LanguageScope french(AppLanguage::fr);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(pill.title(),
              LocalizationManager::translate(QStringLiteral("Select a location"), AppLanguage::fr));
    EXPECT_NE(pill.subtitle(), QStringLiteral("Tap to choose a server"));
}
