/*
 * Tests the fixed list of ten application languages and the list model that exposes them. A shared
 * table gives each language, in the expected order, with its code, flag, native name and English
 * name. Both the AppLanguage accessors and the model's roles are compared against that table.
 * Another case checks that fromCode accepts only the exact lowercase codes.
 */
#include "core/AppLanguage.h"

#include "core/AppLanguageModel.h"

#include <gtest/gtest.h>

namespace {

struct Row {
    AppLanguage language;
    const char *code;
    const char *flag;
    const char *nativeName;
    const char *englishName;
};

// Row order is the order that allCases and the model must produce. A reordered table fails both
// tests.
const std::vector<Row> rows{
    {AppLanguage::en, "en", "🇺🇸", "English", "English"},
    {AppLanguage::es, "es", "🇪🇸", "Español", "Spanish"},
    {AppLanguage::de, "de", "🇩🇪", "Deutsch", "German"},
    {AppLanguage::pt, "pt", "🇵🇹", "Português", "Portuguese"},
    {AppLanguage::ja, "ja", "🇯🇵", "日本語", "Japanese"},
    {AppLanguage::ko, "ko", "🇰🇷", "한국어", "Korean"},
    {AppLanguage::ru, "ru", "🇷🇺", "Русский", "Russian"},
    {AppLanguage::it, "it", "🇮🇹", "Italiano", "Italian"},
    {AppLanguage::fr, "fr", "🇫🇷", "Français", "French"},
    {AppLanguage::sv, "sv", "🇸🇪", "Svenska", "Swedish"},
};

TEST(AppLanguage, TheTenLanguagesInOrderWithTheirTexts)
{
    const QList<AppLanguage> all = AppLanguage::allCases();
    // ASSERT ends the test on a size mismatch, before the loop could index all out of range.
    ASSERT_EQ(all.size(), qsizetype(rows.size()));
    for (size_t index = 0; index < rows.size(); ++index) {
        const Row &row = rows[index];
        SCOPED_TRACE(row.code);
        EXPECT_EQ(all[qsizetype(index)], row.language);
        EXPECT_EQ(row.language.code(), QString::fromUtf8(row.code));
        EXPECT_EQ(row.language.flag(), QString::fromUtf8(row.flag));
        EXPECT_EQ(row.language.nativeName(), QString::fromUtf8(row.nativeName));
        EXPECT_EQ(row.language.englishName(), QString::fromUtf8(row.englishName));
        // fromCode must turn every code back into its own language.
        EXPECT_EQ(AppLanguage::fromCode(row.language.code()), row.language);
    }
}

TEST(AppLanguage, OnlyTheTenLowerCaseCodesMakeALanguage)
{
    // Covers empty text, too-short codes, upper and mixed case, region suffixes, surrounding
    // blanks, three-letter codes and codes absent from the table. Each must give nullopt.
    for (const char *code :
         {"", "e", "EN", "De", "en-US", "pt_BR", " en", "en ", "eng", "zh", "se"})
        EXPECT_EQ(AppLanguage::fromCode(QString::fromUtf8(code)), std::nullopt) << code;
}

TEST(AppLanguageModel, OneRowPerLanguageInOrder)
{
    const AppLanguageModel model;
    ASSERT_EQ(model.rowCount(), qsizetype(rows.size()));
    const QHash<int, QByteArray> roles = model.roleNames();
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row);
        const Row &expected = rows[size_t(row)];
        SCOPED_TRACE(expected.code);
        EXPECT_EQ(model.data(index, AppLanguageModel::LanguageRole).value<AppLanguage>(),
                  expected.language);
        EXPECT_EQ(model.data(index, AppLanguageModel::CodeRole).toString(),
                  QString::fromUtf8(expected.code));
        EXPECT_EQ(model.data(index, AppLanguageModel::FlagRole).toString(),
                  QString::fromUtf8(expected.flag));
        EXPECT_EQ(model.data(index, AppLanguageModel::NativeNameRole).toString(),
                  QString::fromUtf8(expected.nativeName));
        EXPECT_EQ(model.data(index, AppLanguageModel::EnglishNameRole).toString(),
                  QString::fromUtf8(expected.englishName));
    }
    // roleNames maps each role to the name a view binds to; only the native name's entry is
    // checked here.
    EXPECT_EQ(roles.value(AppLanguageModel::NativeNameRole), QByteArray("nativeName"));
    // Row 10 is one past the last language, so data must return an invalid QVariant.
    EXPECT_FALSE(model.data(model.index(10), AppLanguageModel::CodeRole).isValid());
}

} // namespace
