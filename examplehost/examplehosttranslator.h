// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef EXAMPLEHOSTTRANSLATOR_H
#define EXAMPLEHOSTTRANSLATOR_H

#include <QHash>
#include <QTranslator>

// The stand-in host's own texts in the language it runs in: the display
// texts of its objects' editable properties (context
// "ExampleObjectProperties"), the names of its kinds of object, which the
// animation list shows (context "QObject"), and the groups and tools it
// offers the subject tools pop-up (context "ExampleSubjectTools"), and the
// demo's own texts on its canvas and bars (contexts "DemoHost", "DemoWindow"
// and "SlideSettingDemo").
// Installed beside the library's translators.
class ExampleHostTranslator : public QTranslator
{
    Q_OBJECT
public:
    // A language code such as "zh_CN"; a language it does not speak leaves
    // every text as written.
    explicit ExampleHostTranslator(const QString &language, QObject *parent = nullptr);

    // Speaks another language from now on; the owner installs it again so
    // that the widgets hear of the change.
    void setLanguage(const QString &language);

    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return m_texts.isEmpty(); }

private:
    QHash<QString, QString> m_texts;
};

#endif
