#pragma once

#include <QString>

// A folder for this user's sockets that no other user can enter: $XDG_RUNTIME_DIR, else one of
// this user's own under the temporary folder. A folder that fails the check is not used.
class PrivateFolder {
public:
    static PrivateFolder forThisUser();

    bool isUsable() const { return m_refusal.isEmpty(); }
    const QString &path() const { return m_path; }
    // Why the folder is not used, naming it; empty when it is.
    const QString &refusal() const { return m_refusal; }

private:
    PrivateFolder(QString path, QString refusal);

    QString m_path;
    QString m_refusal;
};
