/*
 * Exposes one of the three shared legal pages to QML, switching between them with page. Each
 * section becomes a map that the view binds to. Bodies that contain e-mail addresses get linked
 * markup and a mailto link from MailLinks. openLink opens only URLs that MailLinks accepts.
 */
#include "LegalPageModel.h"

#include "LegalPage.h"
#include "MailLinks.h"
#include "core/LocalizationManager.h"
#include "core/LocalizedText.h"

#include <QDesktopServices>
#include <QVariantMap>

LegalPageModel::LegalPageModel(QObject *parent)
    : QObject(parent)
{
    // The cached page texts do not follow the language, but the updated line is filled again on
    // each read, so only its signal is tied to language changes.
    connect(&LocalizationManager::shared(), &LocalizationManager::languageChanged, this,
            &LegalPageModel::updatedLineChanged);
}

void LegalPageModel::setPage(Page page)
{
    if (page == m_page)
        return;
    m_page = page;
    emit pageChanged();
    // The updated line depends on the page too, so it is announced again along with the page
    // properties.
    emit updatedLineChanged();
}

const LegalPage &LegalPageModel::shown() const
{
    switch (m_page) {
    case Terms:
        return LegalPage::terms();
    case Help:
        return LegalPage::help();
    case Privacy:
        break;
    }
    // Privacy is also the result for any value outside the enum.
    return LegalPage::privacy();
}

QString LegalPageModel::title() const
{
    return shown().title;
}

QString LegalPageModel::updatedLine() const
{
    return LocalizedText::filled(QStringLiteral("Last updated %@"), shown().updated);
}

QVariantList LegalPageModel::sections() const
{
    QVariantList list;
    for (const LegalSection &section : shown().sections) {
        const QStringList addresses = MailLinks::addresses(section.body);
        const bool linked = !addresses.isEmpty();
        // `link` holds only the first address, while `text` links every address in the body.
        list.append(QVariantMap{
            {QStringLiteral("id"), section.id.toString(QUuid::WithoutBraces)},
            {QStringLiteral("heading"), section.heading},
            {QStringLiteral("hasHeading"), !section.heading.isEmpty()},
            {QStringLiteral("body"), section.body},
            {QStringLiteral("text"), linked ? MailLinks::linkedMarkup(section.body) : section.body},
            {QStringLiteral("linked"), linked},
            {QStringLiteral("link"), linked ? u"mailto:"_qs + addresses.first() : QString()},
        });
    }
    return list;
}

bool LegalPageModel::openLink(const QString &link) const
{
    const std::optional<QUrl> url = MailLinks::mailUrl(link);
    // A refused link returns false without involving the desktop. Otherwise the result is whether
    // the system could open the URL.
    return url && QDesktopServices::openUrl(*url);
}
