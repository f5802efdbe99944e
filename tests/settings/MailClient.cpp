/*
 * Installs itself as the "mailto" URL handler for its lifetime and removes it on destruction.
 */
#include "MailClient.h"

#include <QDesktopServices>

MailClient::MailClient()
{
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "open");
}

MailClient::~MailClient()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
}
