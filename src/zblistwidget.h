// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBLISTWIDGET_H
#define ZBLISTWIDGET_H

#include <QList>
#include <QListWidget>
#include <QVariant>
#include <QVariantMap>

class QCheckBox;
class QIcon;

// The shortcut box's list: each row is a check box carrying the entry's
// full path in its "data" property. In normal mode a click reports the
// path; in selection mode the boxes tick, and leaving that mode removes
// the ticked rows.
class ZBListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit ZBListWidget(QWidget *parent = nullptr);

    void init(const QVariantMap &map);
    void addShortcutItem(const QIcon &icon, const QString &name, const QVariant &data);
    // 0: normal, a click opens; 1: the rows can be ticked.
    void setMode(int mode);
    int mode() const { return m_nMode; }
    // The check box of a row, null for a foreign row.
    QCheckBox *checkBoxAt(int row) const;
    // Removes every row.
    void clearShortcuts();

Q_SIGNALS:
    void sigItemClicked(QVariant data);

protected:
    void paintEvent(QPaintEvent *event) override;

private Q_SLOTS:
    void sltItemClicked(QListWidgetItem *item);
    void sltBoxClicked();

private:
    void deleteCheckedItems();

    int m_nMode = 0;
    QList<QListWidgetItem *> m_checkedItems;
    QVariantMap m_initMap;
};

#endif
