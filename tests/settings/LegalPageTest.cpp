#include "settings/LegalPage.h"

#include "MailClient.h"
#include "core/LocalizationManager.h"
#include "platform/UserDefaults.h"
#include "settings/LegalPageModel.h"
#include "settings/MailLinks.h"

#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Joins each section's heading in order so a whole page outline compares in one assertion; a
// section without a heading shows as an empty string, as at the start of the privacy and terms
// pages.
QStringList headings(const LegalPage &page)
{
    QStringList list;
    for (const LegalSection &section : page.sections)
        list << section.heading;
    return list;
}

// Members are built in declaration order: the temporary directory must exist before defaults takes
// a file path in it, and defaults before the localization manager that reads it, here given the
// single preferred language "en-US".
class LegalPagesTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    UserDefaults defaults{dir.filePath(u"defaults.ini"_qs)};
    LocalizationManager loc{defaults, {u"en-US"_qs}};
};

} // namespace

// English has no separate table here, so the expected strings are the very keys that other
// languages translate.
TEST_F(LegalPagesTest, InEnglishEveryTextIsItsKey)
{
    LegalPages pages(loc);
    const LegalPage &privacy = pages.privacy();
    EXPECT_EQ(privacy.title, u"Privacy Policy"_qs);
    EXPECT_EQ(privacy.updated, u"June 18, 2026"_qs);
    // Eight privacy sections, the first without a heading; test 97 relies on this count.
    EXPECT_EQ(
        headings(privacy),
        (QStringList{u""_qs, u"No-Logs Commitment"_qs, u"Information Processed on Your Device"_qs,
                     u"Network Metadata"_qs, u"Diagnostics"_qs, u"Children's Privacy"_qs,
                     u"Changes"_qs, u"Contact"_qs}));
    EXPECT_EQ(privacy.sections.last().body,
              u"If you have questions about privacy, contact us at privacy@halvex.app."_qs);

    const LegalPage &terms = pages.terms();
    EXPECT_EQ(terms.title, u"Terms of Service"_qs);
    EXPECT_EQ(headings(terms), (QStringList{u""_qs, u"The Service"_qs, u"Acceptable Use"_qs,
                                            u"No Warranty"_qs, u"Limitation of Liability"_qs,
                                            u"Changes to These Terms"_qs, u"Contact"_qs}));

    const LegalPage &help = pages.help();
    EXPECT_EQ(help.title, u"Help & Support"_qs);
    EXPECT_EQ(headings(help), (QStringList{u"Getting Connected"_qs, u"Choosing a Network"_qs,
                                           u"Auto-Reconnect"_qs, u"Still need help?"_qs}));
}

// The English pages serve as the set of keys; a translated body or updated line equal to its key
// would mean the text was left untranslated in that language.
TEST_F(LegalPagesTest, EveryTextHasATranslationInEveryOtherLanguage)
{
    LegalPages english(loc);
    // Taken while loc is still English, before the loop changes the language.
    const LegalPage *keys[] = {&english.privacy(), &english.terms(), &english.help()};
    for (const AppLanguage language : AppLanguage::allCases()) {
        if (language == AppLanguage::en)
            continue;
        SCOPED_TRACE(language.code().toStdString());
        // The language is set before translated is constructed and asked for its pages, since a
        // page takes the language current when it is first requested (see test 81).
        loc.setLanguage(language);
        LegalPages translated(loc);
        const LegalPage *pages[] = {&translated.privacy(), &translated.terms(), &translated.help()};
        for (int p = 0; p < 3; ++p) {
            EXPECT_NE(pages[p]->updated, keys[p]->updated);
            // Sections are compared by index, so the counts must match; ASSERT_EQ ends the whole
            // test on a mismatch rather than comparing misaligned bodies.
            ASSERT_EQ(pages[p]->sections.size(), keys[p]->sections.size());
            // The streamed English body names the text that lacks a translation in the failure
            // output.
            for (qsizetype s = 0; s < keys[p]->sections.size(); ++s)
                EXPECT_NE(pages[p]->sections[s].body, keys[p]->sections[s].body)
                    << keys[p]->sections[s].body.toStdString();
        }
    }
}

// Pages are built in German, then the language goes back to English: privacy, already built, stays
// the same object with the same German title and first id, while terms, first requested after the
// switch, comes out in English.
TEST_F(LegalPagesTest, APageIsBuiltOnItsFirstRequestAndNeverAgain)
{
    loc.setLanguage(AppLanguage::de);
    LegalPages pages(loc);
    const LegalPage &privacy = pages.privacy();
    // Each build gives a section a new id (test 97), so an unchanged id shows the section was not
    // rebuilt.
    const QUuid firstId = privacy.sections.first().id;
    EXPECT_EQ(privacy.title, u"Datenschutzerklärung"_qs);
    EXPECT_EQ(privacy.updated, u"18. Juni 2026"_qs);

    loc.setLanguage(AppLanguage::en);
    EXPECT_EQ(&pages.privacy(), &privacy);
    EXPECT_EQ(pages.privacy().title, u"Datenschutzerklärung"_qs);
    EXPECT_EQ(pages.privacy().sections.first().id, firstId);
    EXPECT_EQ(pages.terms().title, u"Terms of Service"_qs);
}

// Two LegalPages in the same language hold 8 + 7 + 4 = 19 sections each; 38 distinct ids in the
// set means no id repeats within a page, across pages or between the two instances.
TEST_F(LegalPagesTest, EverySectionGetsItsOwnId)
{
    LegalPages first(loc);
    LegalPages second(loc);
    QSet<QUuid> ids;
    for (LegalPages *pages : {&first, &second}) {
        for (const LegalPage *page : {&pages->privacy(), &pages->terms(), &pages->help()}) {
            for (const LegalSection &section : page->sections)
                ids.insert(section.id);
        }
    }
    EXPECT_EQ(ids.size(), 2 * (8 + 7 + 4));
}

TEST(MailLinksTest, AddressesBecomeLinksAndEverythingElseIsEscaped)
{
    struct Case {
        QString text;
        QStringList addresses;
        QString markup;
    };
    // Cases: the period after an address is not part of it; angle brackets and the ampersand are
    // escaped while two addresses both become anchors; an address directly followed by Japanese
    // text ends before it; a lone "@" yields no address and no link.
    const Case cases[] = {
        {u"Write to us at support@halvex.app and we'll get back to you."_qs,
         {u"support@halvex.app"_qs},
         uR"(Write to us at <a href="mailto:support@halvex.app">support@halvex.app</a> and we'll get back to you.)"_qs},
        {u"contact us at privacy@halvex.app."_qs,
         {u"privacy@halvex.app"_qs},
         uR"(contact us at <a href="mailto:privacy@halvex.app">privacy@halvex.app</a>.)"_qs},
        {u"<b>a</b> & x@y.io, z@w.co"_qs,
         {u"x@y.io"_qs, u"z@w.co"_qs},
         uR"(&lt;b&gt;a&lt;/b&gt; &amp; <a href="mailto:x@y.io">x@y.io</a>, <a href="mailto:z@w.co">z@w.co</a>)"_qs},
        {u"support@halvex.appにご連絡ください"_qs,
         {u"support@halvex.app"_qs},
         uR"(<a href="mailto:support@halvex.app">support@halvex.app</a>にご連絡ください)"_qs},
        {u"No address <i>here</i> @ all."_qs, {}, u"No address &lt;i&gt;here&lt;/i&gt; @ all."_qs},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(MailLinks::addresses(c.text), c.addresses);
        EXPECT_EQ(MailLinks::linkedMarkup(c.text), c.markup);
    }
}

// Only the bare mailto form is accepted; another scheme, a query, an embedded newline, an empty
// string, "mailto:" with no address and a leading space each give a result that tests false.
TEST(MailLinksTest, OnlyAPlainMailLinkIsOpened)
{
    EXPECT_EQ(MailLinks::mailUrl(u"mailto:support@halvex.app"_qs),
              QUrl(u"mailto:support@halvex.app"_qs));
    for (const QString &link :
         {u"https://halvex.app"_qs, u"mailto:a@b.co?body=x"_qs, u"mailto:a@b.co\nx"_qs,
          u"file:///etc/passwd"_qs, u""_qs, u"mailto:"_qs, u" mailto:a@b.co"_qs})
        EXPECT_FALSE(MailLinks::mailUrl(link)) << link.toStdString();
}

// Uses the shared LocalizationManager, so the language changes at the end touch every model and
// page using it.
TEST(LegalPageModelTest, SectionsLinkTheirAddressesAndTheUpdatedLineFollowsTheLanguage)
{
    LegalPageModel model;
    model.setPage(LegalPageModel::Help);
    EXPECT_EQ(model.title(), LegalPage::help().title);
    const QVariantList sections = model.sections();
    ASSERT_EQ(sections.size(), 4);
    // Only the fourth help section holds an address; the first three are not linked.
    for (qsizetype i = 0; i < 3; ++i)
        EXPECT_FALSE(sections[i].toMap().value(u"linked"_qs).toBool());
    const QVariantMap last = sections[3].toMap();
    EXPECT_TRUE(last.value(u"linked"_qs).toBool());
    EXPECT_TRUE(last.value(u"hasHeading"_qs).toBool());
    EXPECT_EQ(last.value(u"link"_qs).toString(), u"mailto:support@halvex.app"_qs);
    EXPECT_TRUE(last.value(u"text"_qs)
                    .toString()
                    .contains(uR"(<a href="mailto:support@halvex.app">support@halvex.app</a>)"_qs));
    // The terms page starts with a section without a heading, unlike help.
    model.setPage(LegalPageModel::Terms);
    EXPECT_FALSE(model.sections().first().toMap().value(u"hasHeading"_qs).toBool());

    // One switch to Portuguese must emit updatedLineChanged exactly once; the prefix is translated
    // while the date part is read from LegalPage::terms() itself.
    QSignalSpy updated(&model, &LegalPageModel::updatedLineChanged);
    LocalizationManager::shared().setLanguage(AppLanguage::pt);
    EXPECT_EQ(updated.size(), 1);
    EXPECT_EQ(model.updatedLine(), u"Última atualização: "_qs + LegalPage::terms().updated);
    // Put back to English so later tests that read the shared manager start in English.
    LocalizationManager::shared().setLanguage(AppLanguage::en);
    EXPECT_EQ(model.updatedLine(), u"Last updated "_qs + LegalPage::terms().updated);
}

// The MailClient is constructed first so it is the mailto handler while the model opens links; of
// the three calls only the plain mailto link returns true and reaches it, so its list holds
// exactly one URL.
TEST(LegalPageModelTest, OpenLinkHandsOnlyMailLinksToTheMailClient)
{
    MailClient mail;
    LegalPageModel model;
    EXPECT_TRUE(model.openLink(u"mailto:privacy@halvex.app"_qs));
    EXPECT_FALSE(model.openLink(u"https://example.com"_qs));
    EXPECT_FALSE(model.openLink(u"mailto:privacy@halvex.app?attach=/etc/passwd"_qs));
    EXPECT_EQ(mail.opened, QList<QUrl>{QUrl(u"mailto:privacy@halvex.app"_qs)});
}
