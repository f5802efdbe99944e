/*
 * Checks that the pretty host name is read from machine-info text, with quotes and escapes undone,
 * and that the system reports a non-empty localized name.
 */
#include "accounts/HostName.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

TEST(HostName, PrettyNameFromMachineInfo)
{
    // Each row pairs a machine-info text with the expected name. A blank value, a commented-out
    // key and empty text all yield an empty name.
    const struct {
        const char *text;
        const char *name;
    } cases[] = {
        {"PRETTY_HOSTNAME=Office\n", "Office"},
        {"CHASSIS=laptop\nPRETTY_HOSTNAME=\"Ann's Laptop\"\n", "Ann's Laptop"},
        {"PRETTY_HOSTNAME='Studio Mac'", "Studio Mac"},
        {"PRETTY_HOSTNAME=\"Say \\\"hi\\\"\"", "Say \"hi\""},
        {"PRETTY_HOSTNAME=\"Caf\xc3\xa9\"", "Caf\xc3\xa9"},
        {"PRETTY_HOSTNAME=\n", ""},
        {"# PRETTY_HOSTNAME=Old\nDEPLOYMENT=production\n", ""},
        {"", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(HostName::prettyNameFromMachineInfo(c.text), QString::fromUtf8(c.name)) << c.text;
    }
}

TEST(HostName, TheSystemReportsSomeName)
{
    EXPECT_FALSE(Wait::result(HostName::localizedName()).isEmpty());
}
