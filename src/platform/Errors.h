#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QString>
#include <exception>

// Base of every error the program throws: a user-readable description, like the platform
// errors that the design talks about.
class Error : public std::exception {
public:
    explicit Error(QString description);

    virtual QString localizedDescription() const { return m_description; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_description;
    QByteArray m_utf8;
};

// The user text of any error: our own errors' descriptions, else the exception's message.
QString localizedDescription(const std::exception &error);

// A transport failure, known by the codes the connect flow tells apart.
class URLError : public Error {
public:
    enum class Code {
        unknown,
        cancelled,
        badURL,
        timedOut,
        cannotFindHost,
        cannotConnectToHost,
        networkConnectionLost,
        dnsLookupFailed,
        notConnectedToInternet,
        secureConnectionFailed,
        badServerResponse,
        dataLengthExceedsMaximum,
    };

    explicit URLError(Code code);

    Code code() const { return m_code; }

    static Code codeFor(QNetworkReply::NetworkError error);
    static QString describe(Code code);

private:
    Code m_code;
};

// A reply that does not read as the record asked for.
class DecodingError : public Error {
public:
    DecodingError(QString keyPath, QString reason);

    const QString &keyPath() const { return m_keyPath; }
    const QString &reason() const { return m_reason; }

private:
    QString m_keyPath;
    QString m_reason;
};

// Thrown by a wait or an operation whose task has been cancelled.
class CancellationError : public Error {
public:
    CancellationError();
};

// An error known by its domain and code, such as "NEVPNErrorDomain" or "VPNManager".
class DomainError : public Error {
public:
    DomainError(QString domain, int code, QString description);

    const QString &domain() const { return m_domain; }
    int code() const { return m_code; }

private:
    QString m_domain;
    int m_code;
};
