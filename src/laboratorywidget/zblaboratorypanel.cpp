// SPDX-License-Identifier: LGPL-2.1-or-later
#include "laboratorywidget/zblaboratorypanel.h"

#include "common/stylesheetpaint.h"
#include "laboratorywidget/zblaboratorynavigation.h"
#include "localresourcewidget/zbdiroperate.h"
#include "localresourcewidget/zboperatefileresource.h"
#include "localresourcewidget/zbscrollarea.h"
#include "localresourcewidget/zbtablewidgetfullgrid.h"
#include "panelforgelog.h"

#include <QHBoxLayout>
#include <QToolButton>

#include <algorithm>

namespace {

// Turns a chapter folder into a grid of clickable cells, and a click on a cell into a signal with
// a flash path. init() builds the widgets; when the navigation then reports a chapter,
// chapterRecords() makes one comma-separated record per experiment, the file resource makes
// buttons from the records, and handCellsToGrid() passes them on. sltCellClicked() relies on that
// same field order. A changed subject is only noted by setSubject(); the navigation follows at the
// next show or application event.
const QString kCardName = QStringLiteral("pic_card.jpg");
const QString kDefaultCard = QStringLiteral("/ZIDI_FLASH_DEFAULT_144X88.png");
constexpr int kColumns = 3;
constexpr int kFontSize = 9;

} // namespace

// Both subjects start equal, so the first show does not reload the navigation, which gets its path
// from init().
ZBLaboratoryPanel::ZBLaboratoryPanel(QWidget *parent, const QString &subject)
    : QWidget(parent)
    , m_strLastSubject(subject)
    , m_strCurSubject(subject)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    raise();
    setFixedSize(m_panelSize);
}

ZBLaboratoryPanel::~ZBLaboratoryPanel() = default;

// Needs setInitMap() first, as both paths are read from the map here, and is to be called once,
// since a widget accepts only one top-level layout.
void ZBLaboratoryPanel::init()
{
    m_cellButtons.clear();
    m_strSubjectPath = m_initMap.value(QStringLiteral("experiment")).toString() + m_strCurSubject;
    m_strOtherDir = m_initMap.value(QStringLiteral("otherDir")).toString();

    m_pMainLayout = new QHBoxLayout(this);
    m_pMainLayout->setAlignment(Qt::AlignTop);
    m_pMainLayout->setContentsMargins(0, 0, 0, 0);

    m_pNavigation = new ZBLaboratoryNavigation(this, m_strSubjectPath);
    m_pNavigation->setInitMap(m_initMap);
    m_pNavigation->init();
    // The signal has two overloads, so each connection names its own: with a path for a chapter,
    // without one for a grade. Connecting after the navigation's init() keeps anything it emits
    // there away from slots that use the file resource and the grid, which do not exist yet.
    connect(m_pNavigation, QOverload<QString>::of(&ZBLaboratoryNavigation::sigSendEventToFriend), this,
            &ZBLaboratoryPanel::sltOnClickNavigationItem);
    connect(m_pNavigation, QOverload<>::of(&ZBLaboratoryNavigation::sigSendEventToFriend), this,
            &ZBLaboratoryPanel::sltOnClickNavigationGrade);

    m_pFileResource = new ZBOperateFileResource(this);
    // Used here for making the buttons and for its click signal, not as a visible part of the
    // page.
    m_pFileResource->hide();
    connect(m_pFileResource, &ZBOperateFileResource::sigSendPicPath, this, &ZBLaboratoryPanel::sltCellClicked);

    // The layout below takes the scroll area over.
    m_pScrollArea = new ZBScrollArea;
    m_pGrid = new ZBTableWidgetFullGrid(this);
    m_pGrid->setExclusive(true);
    m_pGrid->setFill(false);
    m_pGrid->setShowGrid(true);
    m_pGrid->setCellSize(m_cellSize);
    m_pGrid->setIconSize(m_iconSize);
    m_pGrid->setColumnCount(kColumns);
    m_pGrid->setCellRules(cellRules(ZBTableWidgetFullGrid::widgetCellScope()));
    m_pScrollArea->setWidget(m_pGrid);
    m_pGrid->setAreaSize(m_gridSize.width(), m_gridSize.height());
    // Three columns of 162 pixels fill the width of 486 exactly; at 128 pixels a row, the height
    // of 446 holds three full rows and part of a fourth.
    m_pScrollArea->setFixedSize(m_gridSize);
    m_pScrollArea->resize(m_gridSize);

    auto *gridLayout = new QHBoxLayout;
    gridLayout->addWidget(m_pScrollArea, 0, Qt::AlignVCenter);
    gridLayout->setContentsMargins(12, 14, 20, 18);
    m_pMainLayout->addWidget(m_pNavigation);
    m_pMainLayout->addLayout(gridLayout);
    m_pMainLayout->addStretch();
}

// Going from subject A to B leaves last = A and current = B; that difference is what makes
// reloadNavigation() act.
void ZBLaboratoryPanel::setSubject(const QString &subject)
{
    m_strLastSubject = m_strCurSubject;
    m_strCurSubject = subject;
    m_strSubjectPath = m_initMap.value(QStringLiteral("experiment")).toString() + subject;
}

// The argument is ignored: the subject loaded is the one given to setSubject(), which therefore
// has to be called before this.
void ZBLaboratoryPanel::sltReceiveAPPEvent(QString subject)
{
    Q_UNUSED(subject)
    reloadNavigation();
}

void ZBLaboratoryPanel::showEvent(QShowEvent *event)
{
    reloadNavigation();
    QWidget::showEvent(event);
}

void ZBLaboratoryPanel::reloadNavigation()
{
    // Before init() there is no navigation; returning ahead of the assignment below keeps the
    // change pending.
    if (m_strLastSubject == m_strCurSubject || !m_pNavigation)
        return;
    m_strLastSubject = m_strCurSubject;
    m_pNavigation->setNavigationPath(m_strSubjectPath);
}

QStringList ZBLaboratoryPanel::chapterRecords(const QString &chapterPath, const QString &otherDir)
{
    QStringList items = ZBDirOperate::listDirs(chapterPath, false);
    // Compares character codes, not numbers or locale order: "10" comes before "2", and "B" before
    // "a".
    std::sort(items.begin(), items.end());
    QStringList records;
    for (const QString &item : qAsConst(items)) {
        const QString itemPath = chapterPath + QLatin1Char('/') + item;
        const QStringList flashFiles = ZBDirOperate::listFiles(itemPath, QStringLiteral("swf"), false);
        if (flashFiles.isEmpty()) {
            qCDebug(lcPanelForge) << "no flash file in" << itemPath;
            continue;
        }
        // With several flash files the first in the listing counts, which QDir sorts by name
        // ignoring case unless told otherwise.
        const QString flash = itemPath + QLatin1Char('/') + flashFiles.first();
        const QString card = itemPath + QLatin1Char('/') + kCardName;
        // The folder's own card wins. The default's name begins with a slash, so otherDir is given
        // without one at its end.
        const QString picture = ZBDirOperate::isFileExist(card) ? card : otherDir + kDefaultCard;
        qCDebug(lcPanelForge) << "thumbnailPath:" << picture;
        // A "," would shift the record's fields and hand another path on.
        if (picture.contains(QLatin1Char(',')) || flash.contains(QLatin1Char(',')) || item.contains(QLatin1Char(','))) {
            qCWarning(lcPanelForge) << "experiment left out, its path holds a \",\":" << flash;
            continue;
        }
        // For chapter "/c" and item "lens" holding "pic_card.jpg" and "a.swf", the record is
        // "/c/lens/pic_card.jpg,/c/lens/a.swf,lens".
        records << picture + QLatin1Char(',') + flash + QLatin1Char(',') + item;
    }
    return records;
}

QString ZBLaboratoryPanel::cellStyleSheet()
{
    return cellRules(QString());
}

QString ZBLaboratoryPanel::cellRules(const QString &scope)
{
    // The first arg() replaces every %1 at once, so a scope of "X " makes the first selector "X
    // QToolButton"; the second then fills the remaining marker.
    return QStringLiteral(
               "%1QToolButton{border:0px solid #dbdbdb;background-color:white;color:#333333;font-size:{%2}px;"
               "padding-top:8px;padding-bottom:5px;}"
               "%1QToolButton:pressed{border:0px solid blue;background-color:#dfdfdf;padding-top:8px;padding-bottom:5px;}"
               "%1QToolButton:checked{border:0px solid orange;background-color:#dfdfdf;padding-top:8px;padding-bottom:5px;}"
               "%1QToolButton:hover:!pressed:!checked{background-color:#dfdfdf;padding-top:8px;padding-bottom:5px;}"
               "%1QToolButton:disable{border:0px solid gray;background-color:white;padding-top:8px;padding-bottom:5px;}")
        .arg(scope)
        .arg(kFontSize);
}

void ZBLaboratoryPanel::sltOnClickNavigationItem(QString path)
{
    qCDebug(lcPanelForge) << "click NavigationItem:" << path;
    // A second click on the shown chapter keeps its cells and scroll position. The grade slot
    // clears this path, so the same chapter can be loaded again afterwards.
    if (path == m_strCurChapter)
        return;
    m_strCurChapter = path;

    // Empties the list of pointers only; the buttons are not deleted here.
    m_cellButtons.clear();
    const QStringList records = chapterRecords(path, m_strOtherDir);
    // The cells' look is the grid's, one sheet for all of them.
    m_cellButtons = m_pFileResource->createResourceButtons(records, 2, 1, 0, m_cellSize, m_iconSize, kFontSize,
                                                           ZBCustomToolButtonForQML::LookSheet::Shared);
    handCellsToGrid();
    m_pScrollArea->resetScrollPosition();
}

void ZBLaboratoryPanel::sltOnClickNavigationGrade()
{
    m_cellButtons.clear();
    m_strCurChapter.clear();
    handCellsToGrid();
}

void ZBLaboratoryPanel::handCellsToGrid()
{
    // A QList of QToolButton pointers does not convert to one of QWidget pointers, so the list is
    // rebuilt. It may be empty, as after a click on a grade.
    QList<QWidget *> cells;
    cells.reserve(m_cellButtons.size());
    for (QToolButton *button : qAsConst(m_cellButtons))
        cells.append(button);
    m_pGrid->setChildrenWidget(cells);
    m_pScrollArea->sltOnContentSizeChanged();
    update();
}

void ZBLaboratoryPanel::sltCellClicked(QString path)
{
    const QStringList parts = path.split(QLatin1Char(','));
    // Text without a comma has no flash field and is ignored; at(1) below needs two parts.
    if (parts.size() < 2)
        return;
    emit sigSendEventToApp(QStringLiteral("ID_RESOURCE_SUBJECT_EXPERIMENT"), parts.at(1));
}

// A QWidget subclass does not draw its style sheet's background by itself, so it is painted here.
void ZBLaboratoryPanel::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    PanelForge::paintStyleSheet(this);
}
