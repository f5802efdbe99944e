/*
 * Reads each translated language's Qt Linguist .ts file with a small streaming XML reader and
 * checks which files exist, their keys, whether translations are finished, their placeholders and
 * one specific message. It then checks that LocalizationManager::translate answers with the files'
 * own text. readTranslationFile walks TS, then context, then message, collecting context names and
 * source/translation pairs; it skips elements it does not know and records an open or parse
 * failure in error. tableOf turns the messages into a map keyed by source text, which is used both
 * to find duplicates and to compare languages. English has no file; it is the language of the
 * keys.
 */
#include "core/LocalizationManager.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>

namespace {

// translationType holds the translation element's type attribute, or empty when the element has
// none.
struct Message {
    QString source;
    QString translation;
    QString translationType;
};

// error stays empty on success; a failing open leaves contexts and messages empty.
struct TranslationFile {
    QStringList contexts;
    std::vector<Message> messages;
    QString error;
};

// Must be entered with the reader on a message start. The loop consumes children up to the
// message's end element, so the caller resumes at the next sibling.
Message readMessage(QXmlStreamReader &xml)
{
    Message message;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"source") {
            message.source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            message.translationType = xml.attributes().value(QLatin1StringView("type")).toString();
            message.translation = xml.readElementText();
        } else {
            // Skipping other elements, such as location, keeps the reader in step; without it, the
            // next readNextStartElement would descend into them.
            xml.skipCurrentElement();
        }
    }
    return message;
}

// Called with the reader on a context start. It appends to the shared file, so names and messages
// from every context accumulate in one list.
void readContext(QXmlStreamReader &xml, TranslationFile &file)
{
    while (xml.readNextStartElement()) {
        if (xml.name() == u"name")
            file.contexts << xml.readElementText();
        else if (xml.name() == u"message")
            file.messages.push_back(readMessage(xml));
        else
            xml.skipCurrentElement();
    }
}

TranslationFile readTranslationFile(const QString &path)
{
    TranslationFile file;
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly)) {
        file.error = input.errorString();
        return file;
    }
    QXmlStreamReader xml(&input);
    // A root other than TS gives a file with no messages and, unless the XML is malformed, no
    // error.
    if (xml.readNextStartElement() && xml.name() == u"TS") {
        while (xml.readNextStartElement()) {
            if (xml.name() == u"context")
                readContext(xml, file);
            else
                xml.skipCurrentElement();
        }
    }
    // An error is recorded even after some messages were read, so callers must check error before
    // trusting the counts.
    if (xml.hasError())
        file.error = xml.errorString();
    return file;
}

QString pathOf(AppLanguage language)
{
    // HALVEX_TRANSLATIONS_DIR must expand to a string literal, since it is joined to the rest of
    // the pattern at compile time.
    return QStringLiteral(HALVEX_TRANSLATIONS_DIR "/halvex_%1.ts").arg(language.code());
}

// Every language but English, in the order allCases gives.
QList<AppLanguage> translatedLanguages()
{
    QList<AppLanguage> languages = AppLanguage::allCases();
    languages.removeAll(AppLanguage::en);
    return languages;
}

// emplace keeps the first translation of a repeated source, so a map smaller than the message list
// means a key occurs twice.
std::map<QString, QString> tableOf(const TranslationFile &file)
{
    std::map<QString, QString> table;
    for (const Message &message : file.messages)
        table.emplace(message.source, message.translation);
    return table;
}

TEST(TranslationFiles, OneFileForEachLanguageButEnglish)
{
    QStringList expected;
    for (const AppLanguage language : translatedLanguages())
        expected << QStringLiteral("halvex_%1.ts").arg(language.code());
    // Both lists are sorted by name, so the order of allCases does not matter.
    expected.sort();
    const QStringList present = QDir(QStringLiteral(HALVEX_TRANSLATIONS_DIR))
                                    .entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
    EXPECT_EQ(present, expected);
}

TEST(TranslationFiles, EveryFileHoldsTheSameKeysOnceWithFinishedTranslations)
{
    std::map<QString, QString> reference;
    for (const AppLanguage language : translatedLanguages()) {
        SCOPED_TRACE(language.code().toStdString());
        const TranslationFile file = readTranslationFile(pathOf(language));
        ASSERT_TRUE(file.error.isEmpty()) << file.error.toStdString();
        EXPECT_EQ(file.contexts, QStringList{QStringLiteral("Halvex")});
        // Every file must hold exactly this many messages; adding or removing a key means changing
        // this count.
        EXPECT_EQ(file.messages.size(), 175u);

        const std::map<QString, QString> table = tableOf(file);
        EXPECT_EQ(table.size(), file.messages.size()) << "a key occurs twice";
        for (const Message &message : file.messages) {
            // lrelease leaves out unfinished, obsolete and empty translations.
            EXPECT_TRUE(message.translationType.isEmpty()) << message.source.toStdString();
            EXPECT_FALSE(message.translation.isEmpty()) << message.source.toStdString();
        }
        // The first language's table becomes the reference. Every later file is compared against
        // it in both directions, so any file whose keys differ from the first one's fails.
        if (reference.empty())
            reference = table;
        for (const auto &[key, translation] : reference)
            EXPECT_EQ(table.count(key), 1u) << "missing: " << key.toStdString();
        for (const auto &[key, translation] : table)
            EXPECT_EQ(reference.count(key), 1u) << "extra: " << key.toStdString();
    }
}

TEST(TranslationFiles, EveryTranslationKeepsThePlaceholdersOfItsKey)
{
    // Only the number of placeholders is compared, not where they sit, so a translation may move
    // them.
    const QString placeholder = QStringLiteral("%@");
    for (const AppLanguage language : translatedLanguages()) {
        const TranslationFile file = readTranslationFile(pathOf(language));
        for (const Message &message : file.messages)
            EXPECT_EQ(message.translation.count(placeholder), message.source.count(placeholder))
                << language.code().toStdString() << ": " << message.source.toStdString();
    }
}

// The device-removal message sets the label in straight double quotes at its start, as its key
// does, in every language: not in a language's own quotation marks, nor after other words.
TEST(TranslationFiles, TheRemovalMessageStartsWithTheLabelInTheKeysQuotes)
{
    // Keys are compared exactly, so this text must match the key character for character,
    // including the straight quotes and the apostrophe.
    const QString key =
        QStringLiteral("\"%@\" will be removed from your account's device list. It stays signed "
                       "in until you also sign out on that device.");
    for (const AppLanguage language : translatedLanguages()) {
        const std::map<QString, QString> table = tableOf(readTranslationFile(pathOf(language)));
        ASSERT_EQ(table.count(key), 1u) << language.code().toStdString();
        // Finding the key is a hard assertion per language, so at() below cannot throw.
        EXPECT_TRUE(table.at(key).startsWith(QStringLiteral("\"%@\"")))
            << language.code().toStdString() << ": " << table.at(key).toStdString();
    }
}

// Compares the compiled translation tables with the source files, so a table that is out of date
// with its .ts file fails here.
TEST(TranslationFiles, TheCompiledTablesAnswerWithTheFilesTranslations)
{
    for (const AppLanguage language : translatedLanguages()) {
        const TranslationFile file = readTranslationFile(pathOf(language));
        ASSERT_FALSE(file.messages.empty());
        for (const Message &message : file.messages)
            EXPECT_EQ(LocalizationManager::translate(message.source, language), message.translation)
                << language.code().toStdString() << ": " << message.source.toStdString();
    }
}

} // namespace
