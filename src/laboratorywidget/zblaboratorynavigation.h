// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBLABORATORYNAVIGATION_H
#define ZBLABORATORYNAVIGATION_H

#include <QHash>
#include <QIcon>
#include <QList>
#include <QSize>
#include <QString>
#include <QVariantMap>
#include <QWidget>

class QComboBox;
class QToolButton;
class QVBoxLayout;
class ZBDirOperate;

// The left column of the laboratory's experiment page: a box of the grade
// folders of the current subject and one button per chapter folder of the
// chosen grade. Folders named with Chinese numerals come in numeric order.
class ZBLaboratoryNavigation : public QWidget
{
    Q_OBJECT
public:
    ZBLaboratoryNavigation(QWidget *parent, const QString &subjectPath);
    ~ZBLaboratoryNavigation() override;

    // Read by init: "otherDir", the folder of the arrow and circle pictures.
    void setInitMap(const QVariantMap &map) { m_initMap = map; }
    void init();
    void initNumeralTables();
    // The name with its first matching kind of numeral (three characters,
    // then two, then one) replaced by two digits.
    QString getSortKey(const QString &name) const;
    void setGradeData(const QString &subjectPath);
    void setNavigationPath(const QString &subjectPath);

    QComboBox *gradeBox() const { return m_pCombo; }
    QList<QToolButton *> chapterButtons() const { return m_chapterButtons; }

Q_SIGNALS:
    // A chapter was pressed; `text` is its folder path.
    void sigSendEventToFriend(QString text);
    // The grade changed.
    void sigSendEventToFriend();

protected:
    void paintEvent(QPaintEvent *event) override;

private Q_SLOTS:
    void onSelectItem(QString text);
    void sltOnClickNavigationItem();
    void loadChildNavigation(QString text);

private:
    // The sub-folder names of `path` in sort-key order; equal keys keep
    // their listing order.
    QStringList sortedFolders(const QString &path) const;
    void clearChapterButtons();

    QSize m_comboSize;
    QSize m_navSize;
    QString m_strSubjectPath;
    QString m_strOtherDir;
    QList<QToolButton *> m_chapterButtons;
    QHash<QString, QString> m_unitTable;
    QHash<QString, QString> m_tensTable;
    QHash<QString, QString> m_compoundTable;
    QIcon m_checkedIcon;
    QIcon m_uncheckedIcon;
    QVBoxLayout *m_pMainLayout = nullptr;
    QVBoxLayout *m_pItemLayout = nullptr;
    QComboBox *m_pCombo = nullptr;
    ZBDirOperate *m_pDirOperate = nullptr;
    QVariantMap m_initMap;
};

#endif
