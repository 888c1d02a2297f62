// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef SETUPDIALOGFIXTURE_H
#define SETUPDIALOGFIXTURE_H

#include "common/toolbarpushbutton.h"
#include "exampleapplication.h"
#include "resourcefixture.h"
#include "setup_setting/toolbarmainmenusetupandquick.h"
#include "setup_setting/toolbarmainmenusetupandquick_i.h"

#include <QComboBox>
#include <QHash>
#include <QListWidget>
#include <QTranslator>
#include <QtTest>

#include <memory>

using SetupWrites = QVector<QPair<QString, QVariant>>;

// Answers chosen texts, whatever the context; anything else untranslated.
class MapTranslator : public QTranslator
{
public:
    explicit MapTranslator(QHash<QString, QString> texts)
        : m_texts(std::move(texts))
    {
    }
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char * = nullptr, int = -1) const override
    {
        return m_texts.value(QLatin1String(source));
    }

private:
    QHash<QString, QString> m_texts;
};

// Which of the two settings dialogs a test builds.
enum class SetupDialogKind { Settings, Second };
Q_DECLARE_METATYPE(SetupDialogKind)

inline const char *setupDialogName(SetupDialogKind kind)
{
    return kind == SetupDialogKind::Settings ? "settings" : "second settings";
}

// A settings dialog on the example frame with its defaults; preset
// settings are stored before the dialog is built. The check marks'
// pictures differ in size, so the size shows which one a swatch carries.
struct SetupDialogFixture
{
    ResourceFixture images;
    ExampleApplication app;
    std::unique_ptr<SetupDialogBase> dialog;
    int mark = 0;

    explicit SetupDialogFixture(SetupDialogKind kind, const QVariantMap &preset = {}, const QVariantMap &initMap = {})
    {
        images.pointFrameAt(app.frame());
        images.addImage(QStringLiteral("other"), QStringLiteral("checkbox1"), QSize(10, 10));
        images.addImage(QStringLiteral("other"), QStringLiteral("checkbox2"), QSize(12, 12));
        for (auto it = preset.constBegin(); it != preset.constEnd(); ++it)
            app.frame()->setParameters(it.key(), it.value());
        if (kind == SetupDialogKind::Settings)
            dialog = std::make_unique<MainMenuSetupAndQuick>();
        else
            dialog = std::make_unique<MainMenuSetupAndQuick_I>();
        dialog->setIZBApplication(&app);
        dialog->init(initMap);
        markWrites();
    }

    void load()
    {
        dialog->stateInitialization(QStringLiteral("start"));
        markWrites();
    }
    void markWrites() { mark = app.frame()->writes().size(); }
    SetupWrites writes() { return app.frame()->writes().mid(mark); }

    template <typename T = QWidget>
    T *find(const QString &name) const
    {
        T *child = dialog->findChild<T *>(name);
        if (!child)
            qWarning("no child %s", qPrintable(name));
        return child;
    }
    QComboBox *box(const char *name) const { return find<QComboBox>(QLatin1String(name)); }
    toolbarPushButton *button(const QString &id) const { return find<toolbarPushButton>(id); }
    QStringList keyListTexts() const
    {
        QStringList texts;
        const auto *list = find<QListWidget>(QStringLiteral("keyList"));
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }
    // Sizes of the pictures on the three swatches' check marks.
    QVector<int> checkMarkSizes() const
    {
        QVector<int> sizes;
        for (int i = 3; i < 6; ++i)
            sizes << button(QStringLiteral("Setup_BackgroundBtn[%1]").arg(i))->iconSize().width();
        return sizes;
    }
};

// The writes, and the type of each value.
inline void compareWrites(const SetupWrites &actual, const SetupWrites &expected)
{
    QCOMPARE(actual, expected);
    for (int i = 0; i < expected.size(); ++i)
        QCOMPARE(actual.at(i).second.userType(), expected.at(i).second.userType());
}

#endif
