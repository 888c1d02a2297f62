// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef OVMMAINTOOLBAR_H
#define OVMMAINTOOLBAR_H

#include <PanelForge/panelforge_export.h>

#include <QPoint>
#include <QSize>
#include <QString>
#include <QVariantMap>
#include <QWidget>

class IZBApplication;
class OVMToolbarDetails;
class QGridLayout;
class QToolButton;
class ZBMoveButton;

// The floating main toolbar of one frame mode: the command panel between
// menu buttons of its own. It relays the panel's commands to the host,
// hands the host's state signals down to the panel, collapses and restores
// the panel, and follows the pointer when dragged by its background or by
// a long press on a button, reporting where it is (ToolbarPositionReport)
// as it goes. A long-press drag of the switch button turns the bar around
// its file button instead; the bar docks to no screen edge.
//
// The host creates it, gives it the application, calls initWidget, connects
// signalClickButton and signalToolBarMouseMove, and shows it; the bar sets
// no window flags of its own.
class PANELFORGE_EXPORT OVMMainToolbar : public QWidget
{
    Q_OBJECT
public:
    // mode: "ID_MODE_TEACHING" or "ID_MODE_TEACHING_COLLAPSE" (file
    // button, panel, switch button) or "ID_SLIDE_NEW_TRANSPARENT" (the
    // annotation bar). Builds nothing yet.
    OVMMainToolbar(QWidget *parent, QString mode);

    // Every frame setting is read through the application; give it before
    // initWidget.
    void setIZBApplication(IZBApplication *app);
    // Builds the panel and the menu buttons and takes the bar's size.
    void initWidget();
    void retranslateUi();
    void setNewSubject(const QString &subject);

    QString mode() const { return m_strMode; }
    // Qt::AlignRight (the initial layout), AlignLeft, AlignTop or
    // AlignBottom: where the switch button sits beside the file button.
    int alignment() const { return m_nAlign; }

Q_SIGNALS:
    // A command for the host, with the clicked button's PopupAnchor.
    void signalClickButton(QString strID, QVariantMap param);
    // The host raises the following on the bar; it routes them to the
    // panel by mode.
    void sglDeletebutton(bool bflag);
    void slgPreNextBtnEnable(QString strID, bool bEnabled);
    void sigUpdateButtonState();
    void signalsUpdateBtnModuleState(QString strCutModule, QString strCutPenModule);
    void signalsUpdateBtnShapeState(QString strCutModule, QString strCutShapeModule);
    void slgGetCurrentIndex(int nPage);
    // For the host: a ToolbarPositionReport as a map.
    void signalToolBarMouseMove(QVariantMap param);
    void signalIndexSlideOrSetup(bool bIndex, bool bSetting);

public Q_SLOTS:
    // A long press on one of the bar's buttons begins at global `pt`.
    void slotBtnMousePress(QPoint pt);
    // The pointer moved by (dx, dy) since the press: the bar follows it,
    // or, dragged by the switch button, turns once towards the side the
    // pointer leaves it by.
    void slotBtnMouseMove(int dx, int dy);
    void slotBtnMouseRealease();
    void slotPanelSizeChange(QSize size);
    // The switch button: collapse to the two menu buttons, or restore.
    void slotClickedRefreshBtn();
    // The expand and retract buttons of the annotation bar.
    void slotButtonClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void setupUI(const QString &mode);
    void createButton(ZBMoveButton *button, const QString &id);
    void setBtnIcon(const QString &id, QToolButton *button);
    void retranslateButton(ZBMoveButton *button);
    // Re-lays the bar for `align` around the file button, which stays
    // where it was at the press. The second argument is not used.
    void rotateWidgets(int align, int);
    // True when a turn to `align` must be refused: the file button's end
    // of the bar lies beyond the screen.
    bool PositionEstimate(int align);
    void reportTurn(bool hide);

    void reportPosition(const QPoint &points);
    // The bar's corner in global coordinates, and a move to one, whether
    // the host shows the bar as a window or inside another widget.
    QPoint globalFrameOrigin() const;
    void moveToGlobal(const QPoint &global);

    ZBMoveButton *m_pFileButton = nullptr;
    ZBMoveButton *m_pSwitchButton = nullptr;
    ZBMoveButton *m_pExpandButton = nullptr;
    ZBMoveButton *m_pRetractButton = nullptr;
    // While dragged by its background, the press offset inside the bar;
    // while dragged by a button, the bar's position at the press;
    // (-1, -1) otherwise.
    QPoint m_ptStart = QPoint(-1, -1);
    // The global press point of a button's long press.
    QPoint m_ptPress = QPoint(-1, -1);
    OVMToolbarDetails *m_pPanel = nullptr;
    QGridLayout *m_pGridLayout = nullptr;
    QSize m_menuButtonSize = QSize(-1, -1);
    QSize m_buttonSize = QSize(-1, -1);
    QSize m_buttonPlus = QSize(-1, -1);
    int m_nFontHeight = 0;
    bool m_bTransparent = false;
    // The long press is on the switch button and has not turned the bar.
    bool m_bSwitchPressed = false;
    int m_nAlign = Qt::AlignRight;
    int m_nSpacing = 1;
    QString m_strMode;
    IZBApplication *m_pIApp = nullptr;
    QString m_strAppName;
    // The file button's global centre at the last button press.
    QPoint m_ptPivot = QPoint(0, 0);
};

#endif
