// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBPOPUPVIEW_H
#define ZBPOPUPVIEW_H

#include <PanelForge/panelforge_export.h>

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QWidget>

#include <functional>

class IZBApplication;
class QFrame;
class QLabel;
class QMessageBox;
class QScrollArea;
class QToolButton;
class ZBWindowDelegate;

// The floating pop-up of the current subject's teaching tools: groups of
// tool buttons under headings, one group open at a time. A tool starts the
// dictionary program, runs a module action, or creates an item placed in
// the middle of the canvas, falling back to a host command. Pinned, it
// stays open when its window loses activation; it drags by its title bar.
class PANELFORGE_EXPORT ZBSubjectView : public QWidget
{
    Q_OBJECT
public:
    // Runs the warning box like QDialog::exec and returns its result.
    using WarningRunner = std::function<int(QMessageBox &box)>;

    explicit ZBSubjectView(QWidget *parent = nullptr);
    ~ZBSubjectView() override;

    // The map is not read; the frame of the application is, so
    // setIZBApplication comes first.
    void init(const QVariantMap &map);
    void setIZBApplication(IZBApplication *app);
    void setWindowDelegate(ZBWindowDelegate *delegate);
    // True (the default): the pop-up shows itself again when its window
    // loses activation.
    void setRemain(bool remain);
    // Rebuilds the groups from the host's actions for the frame's subject.
    void getActionList();
    void setCurrentSubject();
    void executionAction(QString id);
    // Replaces the modal run of the dictionary warning; an empty function
    // puts the real box back.
    void setWarningRunner(WarningRunner runner);

public Q_SLOTS:
    void slotStateChanged(QString type, QVariant previous, QVariant current);

Q_SIGNALS:
    void fixedSIG(bool fixed);

protected:
    void creatButtonPanel(QString title, QList<QVariant> actions);
    void resetButtonPanel();
    void setIndexFrameVisible(QString type, bool visible);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private Q_SLOTS:
    void on_checkBox_clicked();
    void on_holdBtn_clicked();
    void on_subjectBtn_clicked();

private:
    QString iconPath(const QString &folder, const QString &name) const;
    QToolButton *createTitleButton(QWidget *parent, const QString &folder, const QString &name);
    void showHoldIcon();
    void adoptButtonPanel();
    QToolButton *createHeading(const QString &type);
    QFrame *createGroupFrame(const QString &type, const QList<QVariant> &tools);
    void startDictionary();
    void showDictionaryWarning();
    void placeItem(const QString &id);

    QString m_strSubjectName;
    QString m_strSubjectTitle;
    bool m_bHold = false;
    bool m_bRemain = true;
    QPointer<ZBWindowDelegate> m_pDelegate;
    IZBApplication *m_pIApp = nullptr;
    QString m_strImageDir;
    QSize m_btnSize;
    QSize m_cellSize;
    int m_nFontHeight = 0;
    int m_nSpacing = 10;
    int m_nColumns = 5;
    int m_nTitleHeight = 0;
    QString m_strHeadingStyle;
    QString m_strToolStyle;
    QString m_strExpandIcon;
    QString m_strCollapseIcon;
    QScrollArea *m_pScrollArea = nullptr;
    QFrame *m_pButtonPanel = nullptr;
    QLabel *m_pTitleLabel = nullptr;
    QToolButton *m_pHoldButton = nullptr;
    int m_nHeadingsHeight = 0;
    QPoint m_pressPos;
    bool m_bPressed = false;
    WarningRunner m_warningRunner;
};

#endif
