// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef TOOLBARFIXTURE_H
#define TOOLBARFIXTURE_H

#include "exampleapplication.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class QObject;
class QWidget;
class ZBMoveButton;

// The host of a main-toolbar test: an example application whose image and
// configuration folders are fresh temporary ones, on a desktop of the
// middle width band (48 x 48 icons, 14 x 28 extra, a 14-pixel font).
class ToolbarFixture
{
public:
    ToolbarFixture();

    bool isValid() const { return m_dir.isValid(); }
    ExampleApplication *app() { return &m_app; }
    QString imagePath(const QString &id) const;
    QString configPath(const QString &name) const;

    // A small picture as the icon of `id`.
    bool writeIcon(const QString &id);
    // `bytes` as the edition's user's copy of the start-up layout; its
    // path, or empty when it cannot be written.
    QString writeLayout(const QString &edition, const QByteArray &bytes);
    // The edition's embedded layout as its user's copy.
    QString copyDefaultLayout(const QString &edition);

private:
    QTemporaryDir m_dir;
    ExampleApplication m_app;
};

// The command identifier a toolbar button carries in its item map.
QString toolbarCommandId(const QObject *button);
// The first main-toolbar button below `widget` carrying `id`.
ZBMoveButton *toolbarButton(const QWidget &widget, const QString &id);

#endif
