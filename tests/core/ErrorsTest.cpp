/*
 * Pins the exact user text of APIError: a bad response reads "Server error", its code and the
 * message as given, even with %1 in it, and a missing wallet has its own sentence.
 */
#include "core/Errors.h"

#include <gtest/gtest.h>

TEST(APIError, UserTextsAreFixed)
{
    EXPECT_EQ(APIError::badResponse(400, QStringLiteral("bad %1 code")).localizedDescription(),
              QStringLiteral("Server error 400: bad %1 code"));
    EXPECT_EQ(APIError::badResponse(500, QString()).localizedDescription(),
              QStringLiteral("Server error 500: "));
    EXPECT_EQ(APIError::noWallet().localizedDescription(),
              QStringLiteral("Server wallet not configured."));
}
