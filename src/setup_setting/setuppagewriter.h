// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef SETUPPAGEWRITER_H
#define SETUPPAGEWRITER_H

#include <QString>
#include <QStringList>

#include <functional>

class QObject;
class SetupBasicPage;
class SetupSettings;

// What the basic page's controls write, the same in both settings dialogs.
class SetupPageWriter
{
public:
    SetupPageWriter(SetupBasicPage *page, const SetupSettings *settings);

    // Marks the line button of that name and writes its width.
    void lineChosen(const QString &name) const;
    // Only for the delete-gesture box itself as sender.
    void deleteGestureClicked(const QObject *sender) const;
    // Writes the switch; the minutes follow it.
    void autoSaveClicked() const;
    void pageNumberClicked() const;
    // The code at index, written; empty (and nothing written) outside codes.
    QString languageChosen(const QStringList &codes, int index) const;
    // Typed texts that are no size are not written.
    void fontSizeChosen(const QString &text) const;
    void minutesChosen(const QString &text) const;
    // When the stored background is a swatch colour, mark(n, n is it) for
    // each swatch n in order.
    void loadBackground(const std::function<void(int, bool)> &mark) const;

private:
    SetupBasicPage *m_pPage;
    const SetupSettings *m_pSettings;
};

#endif
