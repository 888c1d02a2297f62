// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBLABORATORYPANEL_H
#define ZBLABORATORYPANEL_H

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>

class QHBoxLayout;
class QToolButton;
class ZBLaboratoryNavigation;
class ZBOperateFileResource;
class ZBScrollArea;
class ZBTableWidgetFullGrid;

// The laboratory's experiment page: the grade and chapter column on the
// left, a three-column grid of the chosen chapter's experiments on the
// right. A click on a cell reports the experiment's flash file.
class ZBLaboratoryPanel : public QWidget
{
    Q_OBJECT
public:
    ZBLaboratoryPanel(QWidget *parent, const QString &subject);
    ~ZBLaboratoryPanel() override;

    // Read by init: "experiment" (the experiment root, ending in a
    // separator) and "otherDir" (the default picture's folder).
    void setInitMap(const QVariantMap &map) { m_initMap = map; }
    void init();
    // The next reload of the navigation uses this subject's folder.
    void setSubject(const QString &subject);

    // "picture,flash file,name" per item folder of `chapterPath` that has a
    // flash file and no "," in what the record carries, in name order.
    static QStringList chapterRecords(const QString &chapterPath, const QString &otherDir);
    // The look of one experiment cell.
    static QString cellStyleSheet();
    // The same rules, each selector behind `scope` (empty, or a selector
    // and a combinator).
    static QString cellRules(const QString &scope);

    ZBLaboratoryNavigation *navigation() const { return m_pNavigation; }
    ZBTableWidgetFullGrid *grid() const { return m_pGrid; }
    ZBScrollArea *scrollArea() const { return m_pScrollArea; }
    QList<QToolButton *> cellButtons() const { return m_cellButtons; }
    QString currentChapter() const { return m_strCurChapter; }
    QString subjectPath() const { return m_strSubjectPath; }

Q_SIGNALS:
    void sigSendEventToApp(QString type, QString path);

public Q_SLOTS:
    // Reloads the navigation when the subject changed since the last load.
    void sltReceiveAPPEvent(QString subject);

private Q_SLOTS:
    void sltOnClickNavigationItem(QString path);
    void sltOnClickNavigationGrade();
    void sltCellClicked(QString path);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void reloadNavigation();
    void handCellsToGrid();

    QString m_strLastSubject;
    QString m_strCurSubject;
    QSize m_panelSize{728, 490};
    QString m_strSubjectPath;
    QSize m_cellSize{162, 128};
    QSize m_iconSize{144, 88};
    QSize m_gridSize{486, 446};
    QString m_strCurChapter;
    QString m_strOtherDir;
    QList<QToolButton *> m_cellButtons;
    QHBoxLayout *m_pMainLayout = nullptr;
    ZBOperateFileResource *m_pFileResource = nullptr;
    ZBLaboratoryNavigation *m_pNavigation = nullptr;
    ZBTableWidgetFullGrid *m_pGrid = nullptr;
    ZBScrollArea *m_pScrollArea = nullptr;
    QVariantMap m_initMap;
};

#endif
