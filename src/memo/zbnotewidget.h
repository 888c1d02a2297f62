// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBNOTEWIDGET_H
#define ZBNOTEWIDGET_H

#include <PanelForge/panelforge_export.h>

#include <QJsonObject>
#include <QPoint>
#include <QString>
#include <QVariantMap>
#include <QWidget>

class IZBApplication;
class ZBCanvasMemo;
class ZBPresentationMemo;
class ZBToolbarButtonPanel;

// The memo window: a frameless note on top of everything, with a canvas of
// its own to write on and a narrow tool column on the left holding the
// close button, three pen colours and the object eraser. Dragging the tool
// column moves the note; closing it only hides it, so the writing stays.
class PANELFORGE_EXPORT ZBNoteWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ZBNoteWidget(QWidget *parent = nullptr);

    // Must come before init; sets up the note's starting pen at once.
    void setIZBApplication(IZBApplication *app);
    // Builds the canvas and the tool column once; the map is not read.
    void init(const QVariantMap &map);
    void retranslateUi();

Q_SIGNALS:
    // Declared for the host's wiring; the note sends its tools to its own canvas.
    void signalClickButton(QString strID, QVariantMap param);
    // Always true: the host keeps the note's file when the note is closed.
    void signalSetKeepFile(bool keep);

public Q_SLOTS:
    void closeButton();
    void slotClickButton(QString strID, QVariantMap params);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    // The width of the tool column for the frame's "frameButtonFont".
    static int columnWidth(const QVariant &buttonFont);
    void initBrush();
    void createLeftButton();
    void setCurJson(QString &id);
    // Moves the note by the pointer's way from the last position when that
    // position lies in the tool column; true when it moved.
    bool dragBy(const QPoint &globalPos);

    ZBCanvasMemo *m_CanvasMemo = nullptr;
    ZBPresentationMemo *m_pPresentation = nullptr;
    int m_nColumnWidth = 80;
    QPoint m_lastPos;
    QString m_strImageDir;
    ZBToolbarButtonPanel *m_pPenPanel = nullptr;
    IZBApplication *m_pIApp = nullptr;
    QJsonObject m_jsonBrush;
};

#endif
