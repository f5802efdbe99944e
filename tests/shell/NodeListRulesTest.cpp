/*
 * Tests the rules in NodeListRules that the row model and the list read. They cover which body the
 * list shows and when a refresh is offered, the captions and labels in English and German, and how
 * status and activity set the badge and dimming. They also cover when a group can open, where
 * dividers fall and how the display limit pages the groups. Each rule is checked against a table
 * of inputs and expected results, with SCOPED_TRACE naming the failing case.
 */
#include "shell/NodeListRules.h"

#include "NodeListFixture.h"
#include "core/LocalizationManager.h"

#include <gtest/gtest.h>

using namespace NodeListRules;
using Status = VPNManager::Status;

// Text cases read English unless they say otherwise.
class NodeListTexts : public testing::Test {
    // Pins English so the text cases read as written; the German case sets its own scope.
    LanguageScope m_english{AppLanguage::en};
};

TEST(NodeListBody, TheFirstStateThatHoldsWins)
{
    // The cases show the order of precedence. Any group at all gives the list. With none, a load
    // error wins over loading and loading wins over empty, and before the first load has ended no
    // groups reads as loading.
    const struct {
        qsizetype groups;
        bool hasLoadError;
        bool isLoading;
        bool hasLoaded;
        Body body;
    } cases[] = {
        {0, false, false, true, Body::empty},
        {0, false, true, true, Body::loading},
        {0, true, false, true, Body::loadError},
        {0, true, true, true, Body::loadError},
        {3, false, false, true, Body::list},
        {3, true, false, true, Body::list},
        {3, false, true, true, Body::list},
        {1, true, true, true, Body::list},
        // Before the first load has ended nothing says the list is empty.
        {0, false, false, false, Body::loading},
        {0, false, true, false, Body::loading},
        {0, true, false, false, Body::loadError},
        {2, false, false, false, Body::list},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.hasLoadError << ' ' << c.groups << ' ' << c.isLoading
                                        << ' ' << c.hasLoaded);
        // body takes hasLoadError before the group count, which is not the order of the struct's
        // fields.
        EXPECT_EQ(body(c.hasLoadError, c.groups, c.isLoading, c.hasLoaded), c.body);
    }
}

TEST(NodeListBody, EveryBodyButLoadingTakesARefresh)
{
    // Only the loading body offers no refresh.
    const std::pair<Body, bool> cases[] = {
        {Body::list, true},
        {Body::loadError, true},
        {Body::empty, true},
        {Body::loading, false},
    };
    for (const auto &[body, available] : cases)
        EXPECT_EQ(refreshAvailable(body), available) << int(body);
}

TEST_F(NodeListTexts, EnglishTexts)
{
    EXPECT_EQ(headerCaption(), "AVAILABLE NETWORKS");
    EXPECT_EQ(loadingCaption(), "Finding networks…");
    EXPECT_EQ(emptyCaption(), "No networks available");
    EXPECT_EQ(pagingCaption(), "Loading more…");
    // An English error text is shown as given.
    EXPECT_EQ(loadErrorText("The request timed out."), "The request timed out.");
}

TEST_F(NodeListTexts, CountCaptionHasOneFormForEveryCountButZero)
{
    const struct {
        qsizetype count;
        const char *caption;
    } cases[] = {{0, ""}, {1, "1 countries"}, {2, "2 countries"}, {1234, "1234 countries"}};
    for (const auto &c : cases)
        EXPECT_EQ(countCaption(c.count), QString::fromUtf8(c.caption)) << c.count;
}

TEST_F(NodeListTexts, FormatsAreLookedUpBeforeTheyAreFilled)
{
    // German for this test only; the scope restores the language on exit.
    const LanguageScope german(AppLanguage::de);
    EXPECT_EQ(headerCaption(), "VERFÜGBARE NETZWERKE");
    EXPECT_EQ(countCaption(12), "12 Länder");
    EXPECT_EQ(toggleLabel("Frankreich", false), "Frankreich ausklappen");
    EXPECT_EQ(badgeText(Badge::connected), "Verbunden");
    // The error text is itself a key; one without a translation shows as it is.
    EXPECT_EQ(loadErrorText("Unable to reach the network."),
              LocalizationManager::translate("Unable to reach the network.", AppLanguage::de));
    EXPECT_EQ(loadErrorText("socket closed"), "socket closed");
}

TEST(NodeListRowRules, DimmingAndBadgeFollowTheStatusOfTheActiveRow)
{
    // Only an inactive row is dimmed, and only while connecting. A badge shows only on the active
    // row, while connecting or connected.
    const struct {
        Status status;
        Badge badge;
        bool isActive;
        bool dimmed;
    } cases[] = {
        {Status::connecting, Badge::connecting, true, false},
        {Status::connecting, Badge::none, false, true},
        {Status::connected, Badge::connected, true, false},
        {Status::connected, Badge::none, false, false},
        {Status::disconnecting, Badge::none, true, false},
        {Status::disconnecting, Badge::none, false, false},
        {Status::disconnected, Badge::none, true, false},
        {Status::disconnected, Badge::none, false, false},
        {Status::invalid, Badge::none, true, false},
        {Status::invalid, Badge::none, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.isActive << ' ' << static_cast<int>(c.status));
        EXPECT_EQ(isDimmed(c.isActive, c.status), c.dimmed);
        EXPECT_EQ(badge(c.isActive, c.status), c.badge);
    }
}

TEST_F(NodeListTexts, BadgeTexts)
{
    EXPECT_EQ(badgeText(Badge::connecting), "Connecting…");
    EXPECT_EQ(badgeText(Badge::connected), "Connected");
    EXPECT_EQ(badgeText(Badge::none), "");
}

TEST(NodeListRowRules, AGroupOfOneNodeCannotBeOpened)
{
    // A toggle needs two or more nodes, and node rows need that plus an open group, so an open
    // single-node group shows no node rows.
    const struct {
        qsizetype nodes;
        bool isExpanded;
        bool toggle;
        bool nodeRows;
    } cases[] = {
        {1, false, false, false}, {1, true, false, false}, {2, false, true, false},
        {2, true, true, true},    {7, true, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.nodes << ' ' << c.isExpanded);
        EXPECT_EQ(showsToggle(c.nodes), c.toggle);
        EXPECT_EQ(showsNodeRows(c.isExpanded, c.nodes), c.nodeRows);
    }
}

TEST_F(NodeListTexts, ToggleLabelNamesTheGroupAndWhatAClickDoes)
{
    EXPECT_EQ(toggleLabel("France", false), "Expand France");
    EXPECT_EQ(toggleLabel("France", true), "Collapse France");
    // A name is inserted as written, placeholder and all.
    EXPECT_EQ(toggleLabel("50%@ off", false), "Expand 50%@ off");
}

TEST(NodeListRowRules, EverySectionButTheLastVisibleOneEndsWithADivider)
{
    // A divider shows when position < visible − 1, so row 8 of 10 has one and row 9 does not.
    const struct {
        qsizetype position;
        qsizetype visible;
        bool divider;
    } cases[] = {{0, 1, false}, {0, 2, true}, {1, 2, false}, {8, 10, true}, {9, 10, false}};
    for (const auto &c : cases)
        EXPECT_EQ(showsDivider(c.position, c.visible), c.divider) << c.position << '/' << c.visible;
}

TEST(NodeListPaging, TheListShowsTheFirstPageAndSaysWhenMoreExist)
{
    // The cases give visible = min(limit, groups), with a paging row whenever the groups exceed
    // the limit. A limit of 0 shows no group but still shows the paging row.
    const struct {
        qint64 limit;
        qsizetype groups;
        qsizetype visible;
        bool pagingRow;
    } cases[] = {
        {10, 0, 0, false},  {10, 3, 3, false},   {10, 10, 10, false}, {10, 25, 10, true},
        {20, 25, 20, true}, {25, 25, 25, false}, {30, 25, 25, false}, {0, 4, 0, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.limit << ' ' << c.groups);
        EXPECT_EQ(visibleGroupCount(c.limit, c.groups), c.visible);
        EXPECT_EQ(showsPagingRow(c.limit, c.groups), c.pagingRow);
    }
}
