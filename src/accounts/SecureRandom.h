#pragma once

#include <QByteArray>

// Bytes from the system's cryptographically secure random generator.
namespace SecureRandom {

// `count` random bytes; a buffer that starts filled with zeros.
QByteArray bytes(qsizetype count);

// `count` random bytes as unpadded Base64url text.
QString urlSafeText(qsizetype count);

} // namespace SecureRandom
