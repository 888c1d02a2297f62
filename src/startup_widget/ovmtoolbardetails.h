// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef OVMTOOLBARDETAILS_H
#define OVMTOOLBARDETAILS_H

#include <QList>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QWidget>

class FlowLayout;
class IZBApplication;
class QDropEvent;
class ZBMoveButton;

// The command buttons of the floating main toolbar: one ZBMoveButton per
// item of its frame mode in the start-up toolbar layout, in a flow of equal
// cells. A click becomes signalClickButton with the button's identifier and
// its PopupAnchor. While the toolbar is customised it takes buttons dropped
// on it, lets buttons be dragged off and writes the result back to the
// layout file. Host state reaches the buttons through the state slots.
class OVMToolbarDetails : public QWidget
{
    Q_OBJECT
public:
    // mode: "ID_MODE_TEACHING", "ID_MODE_TEACHING_COLLAPSE" or
    // "ID_SLIDE_NEW_TRANSPARENT".
    OVMToolbarDetails(QWidget *parent, QString mode);

    // Every frame setting is read through the application; give it first.
    void setIZBApplication(IZBApplication *app);
    // Reads the frame's look, builds the buttons from the layout file and
    // takes the panel's fixed size.
    void init();
    void retranslateUi();
    // Shows a subject on the subject button ("IDR_SUBJECT").
    void setNewSubject(const QString &subjectId);
    // Re-lays the buttons for a bar alignment: rows of at most nine for
    // Qt::AlignLeft and AlignRight, columns of at most nine for AlignTop
    // and AlignBottom. Returns the new fixed size.
    QSize setSideColumns(int align);

    QString mode() const { return m_strMode; }
    int buttonCount() const { return m_nCount; }

Q_SIGNALS:
    void signalClickButton(QString strID, QVariantMap param);
    void sigPanelSizeChange(QSize size);
    // Delete mode of every command button, on while the toolbar is
    // customised.
    void sglDeletebutton(bool bflag);
    // The toolbar's switch button was clicked.
    void sglClickedRefreshBtn();
    void signalBtnMousePress(QPoint pt);
    void signalBtnMouseMove(int dx, int dy);
    void signalBtnMouseRealease();

public Q_SLOTS:
    // The click of a command button, or of the toolbar's own file and
    // switch buttons.
    void btnClicked(bool bChecked);
    // bEnabled true disables the buttons of strID, false enables them;
    // a button in delete mode stays enabled.
    void slotPreNextBtnEnable(QString strID, bool bEnabled);
    void slotDragButtonDelete();
    // Follow the frame setting "OfficeType".
    void slotScanButtonState_Embed();
    void slotScanButtonState_Other();
    void slotScanButtonState_Pen(QString strCutModule, QString strCutPenModule);
    void slotScanButtonState_Shape(QString strCutModule, QString strCutShapeModule);
    void slotGetCurrentIndex(int nPage);
    void slotToolButtonIndexPress();
    void slotToolButtonIndexRelease();
    void slotIndexSlideOrSetup(bool bIndex, bool bSetting);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool getSettingFromXML(const QString &mode);
    void saveSettingToXML(const QString &mode);
    ZBMoveButton *addButtonFromItem(const QVariantMap &item, bool dropped);
    void createIndexButton(const QString &id, ZBMoveButton *indexButton);
    void loadButtonIcon(const QString &id, ZBMoveButton *button);
    void addButtonAtCursor(QWidget *button);
    void flushButtonOrder();
    QVariantMap buttonClickParam(QWidget *button) const;
    QSize updateFixedSize();

    void acceptDrop(QDropEvent *event);
    // The look of the slide-index button while its number is pressed.
    void setIndexButtonSheet(const QString &sheet);
    // Every ZBMoveButton below the panel, number buttons included, whose
    // command identifier is one of `ids`.
    QList<ZBMoveButton *> buttonsWithId(const QStringList &ids) const;

    QString m_strMode;
    QString m_strCurPen;
    QString m_strCurShape;
    FlowLayout *m_pFlowLayout = nullptr;
    int m_nColumns = 9;
    QSize m_cellSize;
    QSize m_buttonSize;
    QSize m_buttonPlus;
    int m_nFontHeight = 0;
    int m_nCount = 0;
    QVariantList m_listXMLData;
    int m_nMargin = 3;
    int m_nSpacing = 1;
    IZBApplication *m_pIApp = nullptr;
    QString m_strAppName;
    // A child of the slide-index button: it goes when that button is
    // dragged off, and the pointer with it.
    QPointer<ZBMoveButton> m_pIndexNumberButton;
};

#endif
