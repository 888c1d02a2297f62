// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef ZBTREEWIDGET_H
#define ZBTREEWIDGET_H

#include <QDir>
#include <QString>
#include <QWidget>

#include <memory>

class QVBoxLayout;
class ZBDirView;
class ZBFileModel;

// The image library's folder tree: a folders-only view over the library's
// model, reporting the folder whose pictures are to be shown.
class ZBTreeWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ZBTreeWidget(QWidget *parent = nullptr);
    ~ZBTreeWidget() override;

    // Wires the view to the model; call once, before the setters.
    void init();
    void setRootPath(const QString &path);
    void setFilter(QDir::Filters filters);
    // The header stays hidden whatever the flag: the tree has one column.
    void setHeaderHidden(bool hidden);
    // An unknown path shows the model's top level.
    void setRootIndex(const QString &path);
    // An unknown path leaves no current item.
    void setCurrentIndex(const QString &path);
    void setDirViewStyleSheet(const QString &sheet);

    ZBDirView *dirView() const { return m_pDirView; }
    ZBFileModel *fileModel() const { return m_pFileModel.get(); }

Q_SIGNALS:
    void sigDirPathChanged(const QString &path);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QVBoxLayout *m_pLayout = nullptr;
    // Parentless, as the view may outlive a model it shares; it goes with
    // the widget.
    std::unique_ptr<ZBFileModel> m_pFileModel;
    ZBDirView *m_pDirView = nullptr;
};

#endif
