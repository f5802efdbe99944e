#pragma once

#include <QList>
#include <QString>
#include <QUuid>
#include <optional>

class LocalizationManager;

// One block of a legal page: an optional heading over one paragraph.
struct LegalSection {
    LegalSection(QString heading, QString body);

    // New for every section made; identifies it in its page's list.
    QUuid id;
    // Empty for a section without a heading.
    QString heading;
    QString body;
};

// A read-only text page of the program: the privacy policy, the terms of service or the help.
// Every text in it was looked up when the page was built.
struct LegalPage {
    QString title;
    QString updated;
    QList<LegalSection> sections;

    // The process-wide pages, each built on its first request in the language current then
    // and never rebuilt.
    static const LegalPage &privacy();
    static const LegalPage &terms();
    static const LegalPage &help();
};

// The three pages of one localization manager, each built on its first request.
class LegalPages {
public:
    explicit LegalPages(const LocalizationManager &loc);

    const LegalPage &privacy();
    const LegalPage &terms();
    const LegalPage &help();

    // The pages of the shared localization manager, for the life of the process.
    static LegalPages &shared();

private:
    const LocalizationManager &m_loc;
    std::optional<LegalPage> m_privacy;
    std::optional<LegalPage> m_terms;
    std::optional<LegalPage> m_help;
};
