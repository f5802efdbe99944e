/*
 * Returns a key's text in a language from a compiled table loaded lazily from resources, one slot
 * per language. std::call_once makes each language's load happen exactly once. English answers
 * empty without loading anything.
 */
#include "TranslationTables.h"

#include <QTranslator>
#include <array>
#include <memory>
#include <mutex>

namespace {

constexpr const char *context = "Halvex";

struct Table {
    std::once_flag loaded;
    std::unique_ptr<QTranslator> translator;
};

// Loaded translators are only read afterwards, and QTranslator::translate is a const lookup,
// so concurrent readers need no lock.
const QTranslator *tableFor(AppLanguage language)
{
    static std::array<Table, 10> tables;
    // at() throws for a language value outside the ten slots.
    Table &table = tables.at(AppLanguage::Value(language));
    std::call_once(table.loaded, [&table, language] {
        auto translator = std::make_unique<QTranslator>();
        // A failed load leaves the translator null, and call_once never retries it, so that
        // language answers empty for the rest of the process.
        if (translator->load(QStringLiteral(":/i18n/halvex_%1.qm").arg(language.code())))
            table.translator = std::move(translator);
    });
    return table.translator.get();
}

} // namespace

QString TranslationTables::lookup(AppLanguage language, const QString &key)
{
    if (language == AppLanguage::en)
        return {};
    const QTranslator *table = tableFor(language);
    if (!table)
        return {};
    return table->translate(context, key.toUtf8().constData());
}
