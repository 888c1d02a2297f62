// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef EXAMPLEERASERHOST_H
#define EXAMPLEERASERHOST_H

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

class OVMMainToolbar;
class ZBToolbarDeleteWidget;

// The host's side of the eraser: the main toolbar's eraser button brings
// back the last eraser and opens the eraser pop-up beside the button; every
// eraser command the pop-up sends is applied (kept) and marked in it.
class ExampleEraserHost : public QObject
{
    Q_OBJECT
public:
    // Without a toolbar only the pop-up's commands are applied.
    ExampleEraserHost(OVMMainToolbar *toolbar, ZBToolbarDeleteWidget *popup, QObject *parent = nullptr);

    // The pop-up's spec: both erasers, a width slider from 1 to 15 with a
    // ring of radius 15 in the edition's accent colour, a title with a close
    // button, on a card with a shadow.
    static QVariantMap eraserSpec(const QString &appName);

    QString eraserKind() const { return m_strKind; }
    // The width in pixels last sent with the pixel eraser.
    int eraserWidth() const { return m_nWidth; }

Q_SIGNALS:
    void eraserApplied(const QString &kind, int width);

private:
    void onToolbarCommand(const QString &id, const QVariantMap &anchor);
    void onEraserCommand(const QString &id, const QVariantMap &params);

    QPointer<ZBToolbarDeleteWidget> m_popup;
    QString m_strKind;
    int m_nWidth = 0;
};

#endif
