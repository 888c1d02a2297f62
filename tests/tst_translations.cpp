// SPDX-License-Identifier: LGPL-2.1-or-later
#include "startup_widget/startuptoolbarfile.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QSet>
#include <QtTest>

namespace {

// A source text as translated in its context; texts of the context
// "QObject" (the identifiers) stand alone.
QString qualified(const QString &context, const QString &source)
{
    // For example, "Close" in a context "Panel" becomes "Panel::Close". The same text in two
    // contexts therefore gives two keys and is no duplicate.
    return context == QLatin1String("QObject") ? source : context + QStringLiteral("::") + source;
}

// Every source text of one language's .ts files, with how often it occurs.
QHash<QString, int> sourcesOf(const QString &language)
{
    QHash<QString, int> sources;
    const QDir dir(QStringLiteral(PANELFORGE_TRANSLATION_SOURCES));
    // For en_US the pattern is *_en_US.ts. All matching files add to one table, so a text found
    // once in each of two files counts as 2.
    for (const QString &name : dir.entryList({QStringLiteral("*_%1.ts").arg(language)}, QDir::Files)) {
        QFile file(dir.filePath(name));
        QDomDocument doc;
        if (!file.open(QIODevice::ReadOnly) || !doc.setContent(&file)) {
            qWarning("cannot read %s", qPrintable(name));
            // One unreadable file discards everything counted so far, so callers get an empty
            // table and not a partial one.
            return {};
        }
        const QDomNodeList messages = doc.elementsByTagName(QStringLiteral("message"));
        for (int i = 0; i < messages.size(); ++i) {
            const QDomElement message = messages.at(i).toElement();
            const QDomElement translation = message.firstChildElement(QStringLiteral("translation"));
            // Empty or unfinished translations are left out, so a text still untranslated in one
            // language looks absent from it.
            if (translation.text().isEmpty() || translation.attribute(QStringLiteral("type")) == QLatin1String("unfinished"))
                continue;
            // In a .ts file a message sits inside its context element, whose name child holds the
            // context's name.
            const QString context = message.parentNode().firstChildElement(QStringLiteral("name")).text();
            // operator[] inserts a missing key with 0, so the first occurrence counts as 1.
            ++sources[qualified(context, message.firstChildElement(QStringLiteral("source")).text())];
        }
    }
    return sources;
}

// Returns the identifiers in document order with repeats kept, or an empty list when the layout
// cannot be read or parsed.
QStringList layoutIds(const QString &edition)
{
    QFile file(StartupToolbarFile::defaultPathFor(edition));
    QDomDocument doc;
    if (!file.open(QIODevice::ReadOnly) || !doc.setContent(&file))
        return {};
    QStringList ids;
    const QDomNodeList items = doc.elementsByTagName(QStringLiteral("item"));
    for (int i = 0; i < items.size(); ++i)
        ids << items.at(i).toElement().attribute(QStringLiteral("ID"));
    return ids;
}

} // namespace

// The texts users see: both languages translate the same identifiers, each
// once, and every button of the embedded toolbar layouts has its text.
class TestTranslations : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void languagesAgree();
    void noDuplicates_data();
    void noDuplicates();
    void toolbarButtonsAreTranslated_data();
    void toolbarButtonsAreTranslated();
};

void TestTranslations::languagesAgree()
{
    const QHash<QString, int> english = sourcesOf(QStringLiteral("en_US"));
    const QHash<QString, int> chinese = sourcesOf(QStringLiteral("zh_CN"));
    // Two empty sets would agree with each other, so at least one side must hold something.
    QVERIFY(!english.isEmpty());
    const QSet<QString> en(english.keyBegin(), english.keyEnd());
    const QSet<QString> zh(chinese.keyBegin(), chinese.keyEnd());
    // Both directions are needed: each difference shows only what the other language lacks.
    QStringList onlyEnglish = (en - zh).values();
    QStringList onlyChinese = (zh - en).values();
    // QSet has no fixed order; sorting keeps the failure message the same from run to run.
    onlyEnglish.sort();
    onlyChinese.sort();
    QCOMPARE(onlyEnglish, QStringList());
    QCOMPARE(onlyChinese, QStringList());
}

void TestTranslations::noDuplicates_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en_US") << "en_US";
    QTest::newRow("zh_CN") << "zh_CN";
}

void TestTranslations::noDuplicates()
{
    QFETCH(QString, language);
    QStringList duplicates;
    const QHash<QString, int> sources = sourcesOf(language);
    for (auto it = sources.constBegin(); it != sources.constEnd(); ++it) {
        if (it.value() > 1)
            duplicates << it.key();
    }
    // Comparing lists instead of testing for emptiness lets a failure name an offending text.
    QCOMPARE(duplicates, QStringList());
}

void TestTranslations::toolbarButtonsAreTranslated_data()
{
    QTest::addColumn<QString>("edition");
    QTest::addColumn<QString>("language");
    // Two editions by two languages give four rows, named like "Lumora en_US".
    for (const char *edition : {"Lumora", "Slatewise"}) {
        for (const char *language : {"en_US", "zh_CN"})
            QTest::addRow("%s %s", edition, language) << edition << language;
    }
}

void TestTranslations::toolbarButtonsAreTranslated()
{
    QFETCH(QString, edition);
    QFETCH(QString, language);
    const QHash<QString, int> sources = sourcesOf(language);
    const QStringList ids = layoutIds(edition);
    // A layout that failed to load has no identifiers, and the loop below would then find nothing
    // missing.
    QVERIFY(!ids.isEmpty());
    QStringList missing;
    for (const QString &id : ids) {
        // Identifiers are looked up bare, which matches only texts of the "QObject" context; any
        // other context puts its name in front of the key.
        if (!sources.contains(id))
            missing << id;
    }
    QCOMPARE(missing, QStringList());
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
