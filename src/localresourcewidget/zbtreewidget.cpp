// SPDX-License-Identifier: LGPL-2.1-or-later
#include "localresourcewidget/zbtreewidget.h"

#include "common/stylesheetpaint.h"
#include "localresourcewidget/zbdirview.h"
#include "localresourcewidget/zbfilemodel.h"

#include <QVBoxLayout>

// Pairs a directory view with a file model it owns: paths given to the widget become model
// indexes, which the view then shows, and the view's own signal leaves as sigDirPathChanged. The
// view gets the model in init, so indexes set on it before that belong to a model it does not have
// yet.
ZBTreeWidget::ZBTreeWidget(QWidget *parent)
    : QWidget(parent)
    , m_pLayout(new QVBoxLayout(this))
    , m_pFileModel(std::make_unique<ZBFileModel>())
    , m_pDirView(new ZBDirView(this))
{
    m_pLayout->setContentsMargins(2, 2, 2, 2);
    m_pLayout->addWidget(m_pDirView);
}

// Members are destroyed before the QWidget base deletes its children, so the view is still alive
// when the model goes.
ZBTreeWidget::~ZBTreeWidget()
{
    // The view lets go of the model before the model goes.
    m_pDirView->setModel(nullptr);
}

void ZBTreeWidget::init()
{
    connect(m_pDirView, &ZBDirView::sigPictureUpdated, this, &ZBTreeWidget::sigDirPathChanged);
    m_pDirView->setModel(m_pFileModel.get());
}

void ZBTreeWidget::setRootPath(const QString &path)
{
    m_pFileModel->setRootPath(path);
}

void ZBTreeWidget::setFilter(QDir::Filters filters)
{
    m_pFileModel->setFilter(filters);
}

void ZBTreeWidget::setHeaderHidden(bool hidden)
{
    Q_UNUSED(hidden)
    m_pDirView->setHeaderHidden(true);
}

void ZBTreeWidget::setRootIndex(const QString &path)
{
    m_pDirView->setRootIndex(m_pFileModel->index(path, 0));
}

void ZBTreeWidget::setCurrentIndex(const QString &path)
{
    m_pDirView->setCurrentIndex(m_pFileModel->index(path, 0));
}

void ZBTreeWidget::setDirViewStyleSheet(const QString &sheet)
{
    m_pDirView->setStyleSheet(sheet);
}

void ZBTreeWidget::paintEvent(QPaintEvent *event)
{
    // A QWidget subclass does not draw its style sheet's background by itself.
    Q_UNUSED(event)
    PanelForge::paintStyleSheet(this);
}
