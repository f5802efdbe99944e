#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

struct LegalPage;

// What a legal page view shows: one of the three process-wide pages as built, and the
// "Last updated" line, which follows the current language.
class LegalPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Page page READ page WRITE setPage NOTIFY pageChanged)
    Q_PROPERTY(QString title READ title NOTIFY pageChanged)
    Q_PROPERTY(QString updatedLine READ updatedLine NOTIFY updatedLineChanged)
    // Each section as {id, heading, hasHeading, body, text, linked, link}: `text` is the plain
    // `body`, or styled text with its e-mail addresses as links when `linked` is true; `link` is
    // the first one, which the keyboard opens.
    Q_PROPERTY(QVariantList sections READ sections NOTIFY pageChanged)

public:
    enum Page { Privacy, Terms, Help };
    Q_ENUM(Page)

    explicit LegalPageModel(QObject *parent = nullptr);

    Page page() const { return m_page; }
    void setPage(Page page);

    QString title() const;
    QString updatedLine() const;
    QVariantList sections() const;

    // Opens the mail client for a link of the page's texts; anything else is refused.
    Q_INVOKABLE bool openLink(const QString &link) const;

signals:
    void pageChanged();
    void updatedLineChanged();

private:
    const LegalPage &shown() const;

    Page m_page = Privacy;
};
