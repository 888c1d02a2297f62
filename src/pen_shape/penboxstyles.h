// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef PENBOXSTYLES_H
#define PENBOXSTYLES_H

#include <QString>

// The style sheets of the pen box panel, filled with its text size and
// colours. Sizes are plain pixel numbers.
class PenBoxStyles
{
public:
    // Pen-kind, brush-tip and handwriting buttons.
    static QString penKind(int fontSize, const QString &background, const QString &select, const QString &hover);
    static QString swatch(const QString &color, const QString &accent);
    static QString lineStyle(const QString &background, const QString &select);
    static QString gesture(int fontSize, const QString &background, const QString &select);
    // Texture and stamp gallery buttons.
    static QString gallery(const QString &accent, const QString &background, const QString &select);
    static QString deleteButton();
    static QString comboBox(int fontSize, const QString &accent);
    static QString fontComboBox(int fontSize, const QString &accent);
    static QString dropButton();
    static QString slider(const QString &accent);
    static QString label(int fontSize);
    static QString title(int fontSize);
    static QString panel(const QString &background);
    static QString frame(const QString &background, const QString &select);
    static QString separator(const QString &select);
};

#endif
