#pragma once

#include "platform/Errors.h"

// The backend client's own error: a refused or non-HTTP reply, or a missing backend wallet.
// Its texts are the same in every interface language.
class APIError : public Error {
public:
    enum class Kind { badResponse, noWallet };

    static APIError badResponse(int status, QString message);
    static APIError noWallet();

    Kind kind() const { return m_kind; }
    // HTTP status (0 when the reply was not an HTTP reply); 0 for noWallet.
    int status() const { return m_status; }
    const QString &message() const { return m_message; }

private:
    APIError(Kind kind, int status, QString message);

    Kind m_kind;
    int m_status;
    QString m_message;
};
