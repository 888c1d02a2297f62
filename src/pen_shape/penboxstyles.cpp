// SPDX-License-Identifier: LGPL-2.1-or-later
#include "pen_shape/penboxstyles.h"

namespace {

// The plain and the font combo box differ only in their left padding.
QString comboBoxWithPadding(int fontSize, const QString &accent, int padding)
{
    // The multi-string arg() fills all places in one pass and goes by place number, not by
    // position in the text, so %3 may stand before %2. The two numbers become strings first
    // because this overload takes strings alone.
    return QStringLiteral("QComboBox{border-radius:2px;border:1px solid gray;font-size: %1px; color: #333333; "
                          "padding-left: %3px;}QComboBox::drop-down{width:30px;border-left:1px solid transparent;}"
                          "QComboBox QAbstractItemView{selection-color:#ffffff;selection-background-color:%2}"
                          "QComboBox QAbstractItemView::item{height: 28px;}")
        .arg(QString::number(fontSize), accent, QString::number(padding));
}

} // namespace

// The hover colour does double duty: it draws the 1px border at rest and the 3px border under the
// mouse. Pressed and checked share the select colour, so a button looks the same while held down
// and once chosen.
QString PenBoxStyles::penKind(int fontSize, const QString &background, const QString &select, const QString &hover)
{
    return QStringLiteral("QToolButton{font-size: %1px; color: #333333;background-color: %2;border: 1px solid %4;}"
                          "QToolButton:checked{background-color:%3}QToolButton:pressed{background-color:%3}"
                          "QToolButton:hover{border: 3px solid %4}")
        .arg(QString::number(fontSize), background, select, hover);
}

// The colour is repeated in the pressed and checked rules so that the swatch keeps showing it in
// each state. Selection shows in the border alone, which goes from 2px grey to 5px in the accent
// colour.
QString PenBoxStyles::swatch(const QString &color, const QString &accent)
{
    return QStringLiteral("QToolButton{background-color: %1;border: 2px solid #efefef;}"
                          "QToolButton:pressed{ background-color: %1; border: 5px solid %2;}"
                          "QToolButton:checked{ background-color: %1; border: 5px solid %2;}")
        .arg(color, accent);
}

// The border takes the colour of the background in each state, so no outline shows. A state rule
// must therefore change both together, or a 2px ring of the old colour would stay.
QString PenBoxStyles::lineStyle(const QString &background, const QString &select)
{
    return QStringLiteral("QToolButton{ background-color:%1; border: 2px solid %1; padding: 0px 0px 0px 0px;}"
                          "QToolButton:pressed{ background-color:%2; border: 2px solid %2;}"
                          "QToolButton:checked{ background-color:%2; border: 2px solid %2;}")
        .arg(background, select);
}

// Pressed and checked change the background alone. The 1px border keeps the resting background
// colour and so frames the chosen button.
QString PenBoxStyles::gesture(int fontSize, const QString &background, const QString &select)
{
    return QStringLiteral("QToolButton{ background-color:%2;font-size: %1px;border: 1px solid %2;color: #333333;"
                          "padding: 0px 0px 0px 0px;}QToolButton:pressed{ background-color:%3;}"
                          "QToolButton:checked{ background-color:%3;}")
        .arg(QString::number(fontSize), background, select);
}

// Here the accent comes first and select colours just the resting border. All three parameters are
// strings, so a call with them in the order of lineStyle or gesture would still compile and mix up
// the colours.
QString PenBoxStyles::gallery(const QString &accent, const QString &background, const QString &select)
{
    return QStringLiteral("QToolButton{background-color: %2; border: 1px solid %3; padding: 0px 0px 0px 0px;}"
                          "QToolButton:pressed{ background-color: %2; border: 5px solid %1;}"
                          "QToolButton:checked{ background-color: %2; border: 5px solid %1;}")
        .arg(accent, background, select);
}

QString PenBoxStyles::deleteButton()
{
    return QStringLiteral("QToolButton{background-color: #ffffff;border: 0px solid transparent;}"
                          "QToolButton:pressed{ background-color: #cfcfcf; border: 0px solid transparent;}");
}

QString PenBoxStyles::comboBox(int fontSize, const QString &accent)
{
    return comboBoxWithPadding(fontSize, accent, 5);
}

QString PenBoxStyles::fontComboBox(int fontSize, const QString &accent)
{
    return comboBoxWithPadding(fontSize, accent, 10);
}

QString PenBoxStyles::dropButton()
{
    return QStringLiteral("QPushButton{border-radius:0px;}");
}

// The handle is 20 plus a 3px border on both sides, 26 across, and the radius of 13 is half of
// that, which makes it round. The groove is 6px high, so the vertical margins of -10px let the
// handle stand out: 6 + 10 + 10 = 26. The part before the handle takes the accent, and the
// zero-width add-page leaves the grey groove visible after it.
QString PenBoxStyles::slider(const QString &accent)
{
    return QStringLiteral("QSlider::groove:horizontal{background-color:grey;border:0px solid %1;height:6px;"
                          "margin:0px 0px;left:12px;right:12px;}QSlider::handle:horizontal{background-color:white;"
                          "border:3px solid %1;border-radius:13px;width:20;height:20;margin:-10px -2px -10px -2px;}"
                          "QSlider::sub-page:horizontal{background-color:%1;}QSlider::add-page:horizontal{width:0px;}")
        .arg(accent);
}

// The transparent border matters inside a panel() or frame(): QLabel derives from QFrame, so their
// QFrame rule would otherwise draw its border round the text as well.
QString PenBoxStyles::label(int fontSize)
{
    return QStringLiteral("QLabel{font-size: %1px;color: #333333;border:1px solid transparent}").arg(fontSize);
}

QString PenBoxStyles::title(int fontSize)
{
    return QStringLiteral("QLabel{font-size: %1px;color: #333333;border: 1px solid transparent;}").arg(fontSize);
}

QString PenBoxStyles::panel(const QString &background)
{
    return QStringLiteral("QFrame{background-color: %1; border: 1px solid %1;}").arg(background);
}

QString PenBoxStyles::frame(const QString &background, const QString &select)
{
    return QStringLiteral("QFrame{background-color: %1; border: 1px solid %2;}").arg(background, select);
}

// This sets no thickness beyond the border; the caller fixes the height, as ZBPenBoxNotation does
// with 1 pixel.
QString PenBoxStyles::separator(const QString &select)
{
    return QStringLiteral("QFrame{border:1px solid %1}").arg(select);
}
